/*
 * Checks how messages of the ALSA library reach the games' logs instead of the standard error
 * stream. Reports may come from any thread and are kept until WriteTo passes them to a log. While
 * no listener exists, the library prints for itself.
 */
#include "engine/audio/SoundLibraryReports.h"

#include <alsa/error.h>
#include <gmock/gmock.h>

#include <cerrno>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The subscription captures this and fills the lines, so it comes after them and the struct must
// stay where it is.
struct Listener {
    Log log;
    std::vector<std::string> lines;
    Subscription listening = log.Written.Subscribe([this](LogLevel level, std::string_view line) {
        EXPECT_EQ(level, LogLevel::Debug);
        lines.emplace_back(line);
    });
    SoundLibraryReports reports;
};

// As the library itself reports, from any thread, to every game in the process, each report once.
TEST(SoundLibraryReportsTest, PassWhatTheLibrarySaysToEveryLog) {
    Listener first, second;
    testing::internal::CaptureStderr();
    std::thread([] {
        snd_lib_error(__FILE__, __LINE__, "snd_open", 0, "Unknown device %s at %d", "default", 3);
        // An error code other than 0 adds the system's text for it in brackets.
        snd_lib_error(__FILE__, __LINE__, "snd_read", -ENOENT, "No %s", "card");
        // The line break is written as an escape, so one report stays one line of the log.
        snd_lib_error(__FILE__, __LINE__, "snd_config", 0, "Cannot open %s", "evil\x1b[2J\n12:00:00.000 error: forged");
    }).join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (Listener* listener : {&first, &second}) {
        listener->reports.WriteTo(listener->log);
        // The second call adds nothing, as the three lines below are all there is.
        listener->reports.WriteTo(listener->log);
        EXPECT_THAT(listener->lines,
                    ElementsAre("The sound library, in snd_open: \"Unknown device default at 3\"",
                                "The sound library, in snd_read: \"No card\" (No such file or directory)",
                                "The sound library, in snd_config: "
                                "\"Cannot open evil\\u001b[2J\\n12:00:00.000 error: forged\""));
    }
}

TEST(SoundLibraryReportsTest, LeaveTheLibraryToPrintWhenNoGameListens) {
    { const Listener gone; }
    testing::internal::CaptureStderr();
    snd_lib_error(__FILE__, __LINE__, "snd_open", 0, "Unknown device");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Unknown device"));
}

} // namespace
