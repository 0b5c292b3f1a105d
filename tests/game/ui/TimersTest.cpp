#include "game/ui/kit/Texts.h"

#include <gtest/gtest.h>

namespace {

// Only English reads "m" as minutes; the others take it for metres, so they write a countdown as a clock, or with
// their own units.
TEST(Timers, ReadInEachLanguagesOwnUnits) {
    Localization texts(ASSETS_DIR "/text");
    struct Case {
        const char* language;
        std::string minutesAndSeconds, hoursAndMinutes;
    };
    for (const Case& c : {Case{"English", "04m58s", "11h49m"},
                          {"French", "04:58", "11h49"},
                          {"Spanish", "04:58", "11\u00A0h\u00A049\u00A0min"},
                          {"Portuguese", "04:58", "11h49min"},
                          {"German", "04:58", "11:49\u00A0h"},
                          {"Russian", "04:58", "11\u00A0ч\u00A049\u00A0мин"}}) {
        SCOPED_TRACE(c.language);
        texts.SetLanguage(c.language);
        EXPECT_EQ(MinutesAndSeconds(texts, 4 * 60 + 58), c.minutesAndSeconds);
        EXPECT_EQ(HoursAndMinutes(texts, 11 * SecondsInHour + 49 * 60 + 30), c.hoursAndMinutes);
    }
}

} // namespace
