#include "engine/audio/Speakers.h"

#include "tests/engine/platform/EnvironmentVariable.h"

#include <gmock/gmock.h>

#include <chrono>

using testing::ElementsAre;
using testing::HasSubstr;

// An empty configuration gives the sound library no device to open, whatever the machine has.
TEST(SpeakersTest, WithoutADeviceSayOnceAndQuietlyThatTheGamePlaysSilently) {
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "alsa"), configuration("ALSA_CONFIG_PATH", "/dev/null");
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
}
