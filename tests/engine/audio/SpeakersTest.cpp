#include "engine/audio/Speakers.h"

#include <gmock/gmock.h>

#include <chrono>

using testing::ElementsAre;
using testing::HasSubstr;

// An empty configuration gives the sound library no device to open, whatever the machine has.
TEST(SpeakersTest, WithoutADeviceSayOnceAndQuietlyThatTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    Log log;
    std::vector<std::string> lines;
    const Subscription listening =
        log.Written.Subscribe([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    testing::internal::CaptureStderr();
    {
        Speakers speakers(log);
        for (int polls = 0; lines.empty() && polls < 1000; ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            speakers.Poll();
        }
        speakers.Poll();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(lines, ElementsAre(HasSubstr("no sound device")));
    unsetenv("ALSA_CONFIG_PATH");
    unsetenv("SDL_AUDIODRIVER");
}
