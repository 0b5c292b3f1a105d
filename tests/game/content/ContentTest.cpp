/*
 * Feeds sound and spoilt data to the content checks and to the balance override, and compares the
 * exact wording of what they report. Tests on numbers and addresses spoil the loaded content,
 * while those on texts write small language files into a temporary folder and load them from
 * there. Problems gather in one report per test, unless a loop makes its own. The override tests
 * at the end go further: they apply balance sheets to the characters and see that a faulty one
 * changes nothing.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Font.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/content/BalanceData.h"
#include "game/content/checks/ContentChecks.h"
#include "tests/game/CoreFixture.h"

#include <fstream>

namespace {

using namespace testing;

class ContentTest : public CoreFixture {
protected:
    Assets assets{ASSETS_DIR};
    ContentReport report;

    /// The texts of the language files given by name and content, as the game would read them from a folder.
    Localization TextsOf(std::initializer_list<std::pair<const char*, std::string_view>> files) {
        // A language that is not in the list gets no file, so checks that look for every language
        // report it as missing.
        for (const auto& [name, text] : files)
            std::ofstream(_folder.Path() / name) << text;
        return Localization(_folder.Path());
    }

private:
    TemporaryFolder _folder;
};

TEST_F(ContentTest, TheAuthoredTextsAreSound) {
    CheckTexts(content, localization, Font(), report);
    EXPECT_THAT(report.Problems(), IsEmpty());
}

TEST_F(ContentTest, AMistakeIsReportedWithItsFileAndField) {
    // Pairs a way to spoil the content with the one problem it must cause, given in full. Id 18 is
    // one past the last unit, 17. A wave time of -1 comes before the wave ahead of it. The unlock
    // costs need one entry for each of the 24 stages, so dropping the last is caught. A sound
    // added a second time breaks the rule that it is listed once.
    const std::pair<void (*)(Content&), const char*> cases[] = {
        {[](Content& c) { c.timeLines.timeLines[1].stages[2].spawnData.spawnWaves[0].id = 18; },
         "data/timelines/night.json: stages[2].spawnData.spawnWaves[0].id: must be from 0 to 17"},
        {[](Content& c) { c.timeLines.timeLines[0].stages[0].spawnData.spawnWaves[1].time = -1; },
         "data/timelines/march.json: stages[0].spawnData.spawnWaves[1].time: is out of order"},
        {[](Content& c) { c.timeLines.timeLines[0].stages[3].dailyQuests[1].id = 0; },
         "data/timelines/march.json: stages[3].dailyQuests[1].id: must be 1"},
        {[](Content& c) { c.timeLines.timeLines[0].stages[1].stageBase.playerLowHealthPerLevel = 4; },
         "data/timelines/march.json: stages[1].stageBase.playerLowHealthPerLevel: must be from 23 to 28.75"},
        {[](Content& c) { c.skills.skills[4].skillLockedByTimeData.unlockCostPerStage.pop_back(); },
         "data/skills.json: skills[4].skillLockedByTimeData.unlockCostPerStage: must have 24 entries"},
        {[](Content& c) { c.cards.cardsData[3].intId = 0; },
         "data/cards.json: cardsData[3].intId: is taken by an earlier card"},
        {[](Content& c) { c.sounds.musicSoundsData.push_back({SoundType::SFX_Destribution}); },
         "data/sounds.json: must list SFX_Destribution once"},
    };
    for (const auto& [spoil, problem] : cases) {
        // A fresh copy and a fresh report for each case keep earlier mistakes out, so ElementsAre
        // can demand exactly one problem.
        Content spoilt = content;
        spoil(spoilt);
        ContentReport found;
        CheckNumbers(spoilt, found);
        EXPECT_THAT(found.Problems(), ElementsAre(problem));
    }
}

TEST_F(ContentTest, AnAddressMustNameAFile) {
    content.cards.cardsData[0].iconLink = "art/none.svg";
    content.links.levelsLinks[0] = "";
    // Holds an escape sequence, a line break with a made-up log line and a mark that reverses the
    // writing direction. The report must show them as visible escapes, so that the problem stays
    // on one line; the raw string below spells those out literally.
    content.cards.cardsData[1].iconLink = "art/\x1b[2J\n12:00:00.000 error: \u202e.svg";
    CheckAddresses(content, assets, report);
    EXPECT_THAT(report.Problems(),
                IsSupersetOf({"data/cards.json: cardsData[0].iconLink: there is no file \"art/none.svg\"",
                              "data/resource_links.json: levelsLinks[0]: there is no file \"\"",
                              "data/cards.json: cardsData[1].iconLink: there is no file "
                              R"("art/\u001b[2J\n12:00:00.000 error: \u202e.svg")"}));
}

TEST_F(ContentTest, ATranslationNeedsTheKeysTheArgumentsAndLettersOfTheFont) {
    // German may swap the two arguments in a, but b uses {1} where English has {0} and also a
    // character that the font lacks. It has no c, and its d is unknown to English. There is no
    // French file at all.
    const Localization texts = TextsOf(
        {{"English.txt", "a = {0} of {1}\nb = {0}\nc = Go"}, {"German.txt", "a = {1} über {0}\nb = 戦 {1}\nd = Los"}});

    CheckTexts(content, texts, Font(), report);
    // The authored keys are missing from these small files too, and skill.arrows stands for them,
    // so the list is a superset and not exact.
    EXPECT_THAT(report.Problems(),
                IsSupersetOf({"data/skills.json: skills[0].localizationKey: there is no text \"skill.arrows\"",
                              "text/German.txt: b: has other arguments than in English",
                              "text/German.txt: b: the font lacks U+6226", "text/German.txt: c: is missing",
                              "text/German.txt: d: is not in English", "text/French.txt: is missing"}));
    EXPECT_THAT(report.Problems(), Not(Contains(StartsWith("text/German.txt: a:"))));
}

TEST_F(ContentTest, NoTwoUnitsShareAName) {
    // English tells the three units apart, Russian does not. Each repeat is reported against the
    // first holder of the name, so the third unit points to the first and not to the second. The
    // third belongs to another timeline, which does not excuse it.
    const Localization texts = TextsOf(
        {{"English.txt",
          "unit.march.swordsman = Swordsman\nunit.march.lancer = Lancer\nunit.elements.drake_knight = Drake Knight"},
         {"Russian.txt",
          "unit.march.swordsman = Рыцарь\nunit.march.lancer = Рыцарь\nunit.elements.drake_knight = Рыцарь"}});

    CheckUnitNames(content, texts, report);
    // The list is exact although German and others have no file: absent languages are not this
    // check's concern.
    EXPECT_THAT(
        report.Problems(),
        ElementsAre("text/Russian.txt: unit.march.lancer: is also the name of \"unit.march.swordsman\"",
                    "text/Russian.txt: unit.elements.drake_knight: is also the name of \"unit.march.swordsman\""));
}

TEST_F(ContentTest, ATranslationWritesItsMarksAsItsReadersDo) {
    const Localization texts =
        TextsOf({{"English.txt", "a = ×1.5!\nb = Why?\nc = Hi: \"Go\"!"},
                 {"French.txt", "a = ×1,5\u00A0!\nb = Pourquoi ?\nc = Eh\u00A0: «\u00A0Va\u00A0»\u00A0!"},
                 {"German.txt", "a = ×1.5!\nb = Warum ?\nc = Hallo: „Los“!"},
                 {"Spanish.txt", "a = ×1,5!\nb = ¿Por qué?\nc = Hola: «¡Ve!»"},
                 {"Russian.txt", "a = ×1,5!\nb = Бой 2 на\u00A05%?\nc = Эй: в 2 раза!"}});

    CheckTranslations(texts, Font(), report);
    EXPECT_THAT(report.Problems(),
                UnorderedElementsAre("text/French.txt: b: lacks a no-break space before a mark",
                                     "text/German.txt: a: writes a decimal point instead of \",\"",
                                     "text/German.txt: b: has a space before a mark",
                                     "text/Spanish.txt: a: lacks an opening ¿ or ¡",
                                     "text/Russian.txt: c: parts a short word from the number after it",
                                     "text/Portuguese.txt: is missing"));
}

TEST_F(ContentTest, ARussianPrepositionOfThreeLettersKeepsWithTheNumberToo) {
    // An argument such as {0} counts as a number, and a capital letter makes no difference. Line c
    // passes: its preposition has a no-break space, and the other three-letter word before a
    // number is a numeral, not a preposition.
    const Localization texts =
        TextsOf({{"English.txt", "a = 5\nb = {0}%\nc = 5"},
                 {"Russian.txt", "a = Без 3 бойцов\nb = для {0}%\nc = Для\u00A03 бойцов, три 5"}});

    CheckTranslations(texts, Font(), report);
    EXPECT_THAT(report.Problems(), IsSupersetOf({"text/Russian.txt: a: parts a short word from the number after it",
                                                 "text/Russian.txt: b: parts a short word from the number after it"}));
    EXPECT_THAT(report.Problems(), Not(Contains(StartsWith("text/Russian.txt: c:"))));
}

/// Times, countdowns, addresses, dates, versions and groups of thousands have marks of their own.
TEST_F(ContentTest, ATranslationMayWriteTimesAddressesAndLargeNumbers) {
    // In French the colon of a time or between two arguments needs no space before it, unlike the
    // one before the exclamation mark. The question mark and the point within an address are not
    // punctuation. In German a point may part thousands, the parts of a date or those of a
    // version, none of which is a decimal point.
    const Localization texts = TextsOf(
        {{"English.txt", "a = At 12:00!\nb = See https://example.com/?a=1.5!\nc = 10,000\nd = {0}m{1}s"},
         {"French.txt",
          "a = À 12:00\u00A0!\nb = Va sur https://example.fr/?a=1.5\u00A0!\nc = 10\u00A0000\nd = {0}:{1}"},
         {"German.txt", "a = Um 12:00!\nb = Siehe www.example.de/v1.5.\nc = 10.000 Münzen "
                        "seit dem 24.12.2026, in 1.2.3\nd = {0}:{1}"},
         {"Spanish.txt", "a = ¡A las 12:00!\nb = ¿Lo ves en https://example.es/?a=1.5?\nc = 10.000\nd = {0}:{1}"}});

    CheckTranslations(texts, Font(), report);
    EXPECT_THAT(report.Problems(),
                UnorderedElementsAre("text/Russian.txt: is missing", "text/Portuguese.txt: is missing"));
}

// Overrides the balance of the first two timelines. An override is a list of sheets, one per
// timeline, with one row per unit.
class BalanceOverrideTest : public ContentTest {
protected:
    using Sheets = std::vector<CharactersTimelineBalanceData>;

    BalanceOverrideTest() {
        // With two timelines kept, a complete override has two sheets, and the cases below can
        // spoil the second while the first stays sound.
        content.characters = CharactersDataSO({content.characters.Authored()[0], content.characters.Authored()[1]});
    }

    /// The authored numbers, but for the first unit's health.
    Sheets SheetsWithHealth(float health) const {
        Sheets sheets;
        // Every unit's own numbers become its row, so the sheets are accepted as they are until a
        // test spoils them.
        for (const auto& units : content.characters.Authored())
            std::ranges::transform(units, std::back_inserter(sheets.emplace_back().charactersData), BalanceOf);
        sheets[0].charactersData[0].health = health;
        return sheets;
    }

    bool Apply(const Sheets& sheets) {
        return content.characters.OverrideData({sheets}, content.timeLines, assets, runtime.log);
    }

    // Looks the unit up anew on each call, so it shows the override in force and not the one in
    // force earlier.
    const Character& FirstUnit() const { return content.characters.GetCharacterData(0, 0); }
};

TEST_F(BalanceOverrideTest, ChangesOnlyNumbersAndLeavesEarlierRecordsValid) {
    ASSERT_TRUE(Apply(SheetsWithHealth(777)));
    // Held across the next override, as a unit on the field would hold it. The record must stay
    // alive and keep its 777.
    const Character& onTheField = FirstUnit();
    ASSERT_TRUE(Apply(SheetsWithHealth(888)));
    EXPECT_EQ(onTheField.health, 777);
    EXPECT_EQ(FirstUnit().health, 888);
    // The sheets carry no such field, so it has to be taken over from the authored record.
    EXPECT_EQ(FirstUnit().viewPrefabReference, content.characters.Authored()[0][0].viewPrefabReference);
}

TEST_F(BalanceOverrideTest, IsRefusedWholeAndTheEarlierOneStays) {
    ASSERT_TRUE(Apply(SheetsWithHealth(777)));
    // Each case ends in a refusal whose message contains the given part. The numbers are not only
    // negative or zero: NAN, infinity and values too large or too tiny are refused too, such as
    // 1e-30 for an attack, where 0 itself is allowed. Other cases depend on further data: a
    // fighter without a shot cannot become ranged, and an animation or attack frame must exist in
    // the unit's clip.
    const std::pair<void (*)(Sheets&), const char*> cases[] = {
        {[](Sheets& s) { s.pop_back(); }, "lacks a timeline"},
        {[](Sheets& s) { s[1].charactersData.pop_back(); }, "lacks a unit"},
        {[](Sheets& s) { s[1].charactersData.emplace_back(); }, "more rows"},
        {[](Sheets& s) { s[1].charactersData[4].attackType = "Magic"; }, "[1].charactersData[4].attackType"},
        {[](Sheets& s) { s[1].charactersData[0].attackType = "Ranged"; }, "no shot"},
        {[](Sheets& s) { s[1].charactersData[4].speed = NAN; }, "speed"},
        {[](Sheets& s) { s[1].charactersData[4].attacksPerSecond = 0; }, "attacksPerSecond"},
        // Numbers on which a battle would never end.
        {[](Sheets& s) { s[1].charactersData[4].health = 3.4e38f; }, "[4].health: must be from 1 to 1e+06"},
        {[](Sheets& s) { s[1].charactersData[4].health = INFINITY; }, "[4].health"},
        {[](Sheets& s) { s[1].charactersData[4].attack = 1e-30f; }, "[4].attack: must be 0 or from 1 to 1e+07"},
        {[](Sheets& s) { s[1].charactersData[4].buildingAttack = NAN; }, "[4].buildingAttack"},
        {[](Sheets& s) { s[1].charactersData[4].speed = 1e-30f; }, "[4].speed"},
        {[](Sheets& s) { s[1].charactersData[4].attacksPerSecond = 1e-30f; }, "[4].attacksPerSecond"},
        {[](Sheets& s) { s[1].charactersData[4].attackDistance = 1e30f; }, "[4].attackDistance"},
        {[](Sheets& s) { s[1].charactersData[1].bulletSpeed = 1e-30f; }, "[1].bulletSpeed"},
        {[](Sheets& s) { s[1].charactersData[4].attackRate = 1e30f; }, "[4].attackRate"},
        {[](Sheets& s) { s[1].charactersData[4].drop = 2'000'000'000; }, "[4].drop"},
        {[](Sheets& s) { s[1].charactersData[4].enemyWalkAnimationId = 9; }, "the clip lacks"},
        {[](Sheets& s) { s[1].charactersData[4].attackFrame = 99; }, "attackFrame"},
    };
    for (const auto& [spoil, reason] : cases) {
        // The first sheet is valid and asks for 888, while the mistake lies in the second or in
        // its absence. An override applied sheet by sheet would leave 888 behind, which the last
        // check of the loop would catch.
        Sheets sheets = SheetsWithHealth(888);
        spoil(sheets);
        // The fixture collects errors across the loop. Emptied here, the list shows that a refusal
        // logs exactly one.
        errors.clear();
        EXPECT_FALSE(Apply(sheets)) << reason;
        EXPECT_THAT(errors, ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(FirstUnit().health, 777);
    }
}

} // namespace
