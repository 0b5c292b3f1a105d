#include "engine/audio/Speakers.h"

#include "tests/engine/platform/EnvironmentVariable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

using testing::Each;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

// An empty configuration gives the sound library no device to open, whatever the machine has.
TEST(SpeakersTest, WithoutADeviceSayOnceAndQuietlyThatTheGamePlaysSilently) {
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "alsa"), configuration("ALSA_CONFIG_PATH", "/dev/null");
    Log log;
    std::vector<std::pair<LogLevel, std::string>> lines;
    const Subscription listening =
        log.Written.Subscribe([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    const auto said = [&] { return std::ranges::find(lines, LogLevel::Info, &decltype(lines)::value_type::first); };

    testing::internal::CaptureStderr();
    {
        Speakers speakers(log);
        for (int polls = 0; said() == lines.end() && polls < 1000; ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            speakers.Poll();
        }
        speakers.Poll();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto told = said();
    ASSERT_NE(told, lines.end());
    EXPECT_THAT(told->second, HasSubstr("no sound device"));
    // The library's own account of its search comes first, for whoever looks into a silent game, and is all the rest.
    EXPECT_NE(told, lines.begin());
    lines.erase(told);
    EXPECT_THAT(lines, Each(Pair(LogLevel::Debug, StartsWith("The sound library"))));
}
