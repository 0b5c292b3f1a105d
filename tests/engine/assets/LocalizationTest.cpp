/*
 * Checks the lookup of texts in language files that the tests write: the parsing, the arguments,
 * the fallbacks and the report of a bad line.
 */
#include "engine/assets/Localization.h"

#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

class LocalizationTest : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) { std::ofstream(folder / file) << text; }

    const TemporaryFolder temporary;
    // Refers into the member above, which therefore has to be declared first.
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(LocalizationTest, FillsInArgumentsAndFallsBackToEnglishThenToTheKey) {
    Write("English.txt", "# menu\n\nday = Day {0} of {1}\r\nTap to go on! = a = b\\nc\n");
    Write("Russian.txt", "day = Из {1} день {0} {2}\n");
    Localization localization(folder);
    int changes = 0;
    const Subscription listening = localization.Changed.Subscribe([&] { ++changes; });

    localization.SetLanguage("Russian");
    // Arguments are filled in once: the "{1}" that was passed for {0} stays as text, and so does
    // {2}, which has no argument.
    EXPECT_EQ(localization.Localize("day", "{1}", 7), "Из 7 день {1} {2}");
    EXPECT_EQ(localization.Localize("Tap to go on!"), "a = b\nc");
    EXPECT_EQ(localization.Localize("unheard_of"), "unheard_of");
    EXPECT_THAT(localization.MissingKeys(), testing::ElementsAre("unheard_of"));

    localization.SetLanguage("Latin");
    EXPECT_EQ(localization.Language(), "English");
    EXPECT_EQ(localization.Localize("day", 2, 7), "Day 2 of 7");
    // One for Russian and one for Latin, which has no file and so led back to English.
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, NamesTheLineThatIsWrong) {
    Write("English.txt", "a = b\nstray words\n");
    EXPECT_THAT([&] { Localization{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("English.txt:2")));
}
