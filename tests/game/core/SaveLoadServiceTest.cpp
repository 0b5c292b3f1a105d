/*
 * Starts the game's saving on prepared texts and compares the loaded record, the stored texts and
 * the logged errors. Start() fills the store and loads the previous run's save before the current
 * one. The tests go from sound saves, which stay as they are, through unreadable texts, single odd
 * values and contradictory records to migrations from older versions. Whenever a text has to be
 * mended, the original must be found under BrokenSaves, and a migration keeps its own under
 * SavesBackup. Veteran() is the consistent record that most damage is measured against.
 */
#include "engine/base/Quoted.h"
#include "engine/base/Record.h"
#include "tests/game/CoreFixture.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <regex>

namespace {

using namespace testing;

std::string TextOf(const SaveData& save) {
    return WriteRecord(save, StoredFormat);
}

// Cuts from the key to the next comma, so it suits plain values that are not the last of their
// object. A list would be cut in the middle.
std::string Without(std::string text, const std::string& key) {
    return std::regex_replace(text, std::regex(fmt::format(R"("{}":[^,]*,)", key)), "");
}

/// "/skillsData/2/id" for "skillsData[2].id".
nlohmann::json::json_pointer PointerTo(const std::string& place) {
    // The closing brackets go first, then each opening bracket or dot becomes a slash:
    // skillsData[2].id turns into skillsData[2.id and then into skillsData/2/id.
    const std::string path =
        std::regex_replace(std::regex_replace(place, std::regex(R"(\])"), ""), std::regex(R"(\[|\.)"), "/");
    return nlohmann::json::json_pointer("/" + path);
}

/// Every stamp that a timed reward or lock is reckoned from.
void SetEveryStamp(SaveData& save, std::int64_t time) {
    // The three latest... stamps are left out on purpose of the list: the tests set them apart, as
    // they follow other rules.
    for (std::int64_t SaveData::*stamp :
         {&SaveData::lastQuestPickedTime, &SaveData::lastMeatRewardedUsedTime, &SaveData::lastSpeedBoostUsedTime,
          &SaveData::installDayTimeStamp, &SaveData::todayPlayTimeStamp, &SaveData::lastShopCrystalsRewardTime,
          &SaveData::lastRateUsRequestTime, &SaveData::dailyRewardLastClaimTimeStamp})
        save.*stamp = time;
    for (SkillsData& skill : save.skillsData)
        skill.blockTime = time;
}

class SaveLoadServiceTest : public CoreFixture {
protected:
    // Begins from an empty store, so a test can call it repeatedly. A text that is not given
    // leaves its key unset, which is a first start and not a broken save.
    void Start(const std::optional<std::string>& text, const std::optional<std::string>& oldText = {}) {
        store.DeleteAll();
        errors.clear();
        if (text)
            store.Set("Saves", *text);
        if (oldText)
            store.Set("OldSaves", *oldText);
        // The previous run is loaded first. Both loads keep a broken text under the same key, so
        // the current save's is the one that remains.
        saveLoad.LoadOldData();
        saveLoad.LoadData();
    }

    /// Well into the second timeline.
    SaveData Veteran() const {
        SaveData veteran = initialData.initData;
        veteran.coins = 900;
        veteran.crystals = 70;
        veteran.currentTimeLineId = 1;
        // Has to agree with the records: six stages of the first timeline plus stage 2 of the
        // second make 8. Otherwise a load would repair the record and the comparisons would fail.
        veteran.globalStage = 8;
        veteran.timeLinesData[1] = {1, true, 2, 3, {0, 2}, 4, 5};
        veteran.skillsData[2].isPurchased = true;
        veteran.cardsData[1].level = 3;
        return veteran;
    }
};

TEST_F(SaveLoadServiceTest, AFirstStartWritesTwoNewGamesWithoutFlushing) {
    Start({});
    EXPECT_EQ(store.Get("Saves"), TextOf(initialData.initData));
    // The previous run's save is written as well, so a later start finds both keys.
    EXPECT_EQ(store.Get("OldSaves"), store.Get("Saves"));
    EXPECT_THAT(*store.Get("Saves"), AllOf(StartsWith(R"({"version":7,"music":true,"sounds":true,"coins":0,)"),
                                           EndsWith(R"({"subButtonType":7,"isOpened":false}]})")));
    EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(SaveLoadServiceTest, ASoundSaveIsNotTouched) {
    SaveData odd = Veteran();
    // All of these are unusual but allowed: a version above the current 7, a step far past the
    // tutorial, buttons in another order. None may set off a repair.
    odd.version = 9;
    odd.globalStage = 4;
    odd.tutorialStep = 10'000;
    odd.timeLinesData[1].enemyStageId = 6;
    std::ranges::reverse(odd.bottomMainButtonsData);
    // The unknown key is put in after a new opening brace, and substr drops the old one. It would
    // be lost if the save were written again, so the equal text below shows that nothing was.
    const std::string text = R"({"extra":[{}],)" + TextOf(odd).substr(1);
    Start(text);
    EXPECT_EQ(save, odd);
    EXPECT_EQ(store.Get("Saves"), text);
    EXPECT_FALSE(store.Get("BrokenSaves") || store.Get("SavesBackup"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveLoadServiceTest, AnUnreadableTextIsKeptAndReplaced) {
    // Covers a text cut short, JSON that is not an object, and brackets nested 100'000 deep, which
    // could exhaust the stack of a parser that recurses.
    const std::string texts[] = {"", "{\"coins\":", "[]", "null", "7", std::string(100'000, '[')};
    for (const std::string& text : texts) {
        Start(text);
        EXPECT_EQ(save, initialData.initData);
        EXPECT_EQ(store.Get("Saves"), TextOf(save));
        EXPECT_EQ(store.Get("BrokenSaves"), text);
        EXPECT_THAT(errors, SizeIs(text.empty() ? 1 : 2));
    }
}

TEST_F(SaveLoadServiceTest, AValueThatDoesNotFitFallsBackAloneAndTheRestIsKept) {
    struct Case {
        // Where the odd value goes, written as the error message writes it. PointerTo turns it
        // into an address within the JSON.
        std::string place;
        std::string value;
        /// What Veteran() becomes.
        void (*fallBack)(SaveData&);
    };
    // The current timeline's record is opened on the stage that the global stage tells, and keeps nothing else.
    const auto recordOfPlaceOnly = [](SaveData& s) { s.timeLinesData[1] = {1, true, 2, 0, {0}}; };
    // An empty fallBack means that the true value is recovered from the rest of the save.
    // Otherwise a field falls to its plain zero and not to a new game's value: music becomes
    // false, though a new game has it on. 2147483648 is one more than an int holds, and 4294967297
    // would turn into 1 if cut to 32 bits. A fraction in a stamp is dropped.
    const Case cases[] = {
        {"lastShopCrystalsRewardTime", "1799150400.5", [](SaveData& s) { s.lastShopCrystalsRewardTime = 1799150400; }},
        {"coins", R"("40")", [](SaveData& s) { s.coins = 0; }},
        {"crystals", "2147483648", [](SaveData& s) { s.crystals = 0; }},
        {"music", "1", [](SaveData& s) { s.music = false; }},
        {"playedTimes", "null", [](SaveData& s) { s.playedTimes = 0; }},
        // Read as -7, which the repair then sets right.
        {"globalStage", "-7.5", [](SaveData&) {}},
        // Read as version 0, it would be migrated from before the timelines.
        {"version", R"("7")", [](SaveData&) {}},
        {"version", "0.5", [](SaveData&) {}},
        {"skillsData[2].skillUsedCount", "-1", [](SaveData& s) { s.skillsData[2].skillUsedCount = 0; }},
        {"skillsData[3]", "7", [](SaveData&) {}},
        {"timeLinesData[1].openedCharacters[1]", "[2]", [](SaveData& s) { s.timeLinesData[1].openedCharacters = {0}; }},
        // What places the player is taken from the timelines' records.
        {"currentTimeLineId", R"("1")", [](SaveData&) {}},
        {"currentTimeLineId", "null", [](SaveData&) {}},
        {"currentTimeLineId", "4294967297", [](SaveData&) {}},
        {"globalStage", "null", [](SaveData&) {}},
        {"timeLinesData[1].playerStageId", R"("2")", [](SaveData&) {}},
        {"timeLinesData[1].isOpened", "1", [](SaveData&) {}},
        {"version", "0", [](SaveData&) {}},
        // Without its record, the timeline and the global stage still place the player.
        {"timeLinesData[1]", R"("1")", recordOfPlaceOnly},
        {"timeLinesData", "{}", recordOfPlaceOnly},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.place);
        nlohmann::json json = nlohmann::json::parse(TextOf(Veteran()));
        json[PointerTo(odd.place)] = nlohmann::json::parse(odd.value);
        // The JSON library sorts the keys by name, so the text also differs in order from what the
        // game writes. The loaded save must not depend on that.
        const std::string text = json.dump();
        Start(text);

        SaveData expected = Veteran();
        odd.fallBack(expected);
        EXPECT_EQ(TextOf(save), TextOf(expected));
        EXPECT_EQ(store.Get("Saves"), TextOf(save));
        EXPECT_EQ(store.Get("BrokenSaves"), text);
        // Stops here if nothing was logged, since the next check reads the first error.
        ASSERT_THAT(errors, Not(IsEmpty()));
        // Further errors may follow, for instance from a repair that the odd value made necessary.
        EXPECT_THAT(errors[0], AllOf(StartsWith("Save data from key Saves holds values that do not fit: "),
                                     HasSubstr(Quoted(odd.place))));
    }
}

TEST_F(SaveLoadServiceTest, ASaveDamagedAllOverIsLoggedByItsFirstOddValues) {
    nlohmann::json json = nlohmann::json::parse(TextOf(Veteran()));
    // A thousand strings where numbers belong. The message names the first ten, 0 to 9, and counts
    // the other 990.
    json["timeLinesData"][1]["openedCharacters"] = std::vector<std::string>(1000, "x");
    Start(json.dump());
    EXPECT_EQ(save.coins, Veteran().coins);
    ASSERT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors[0], AllOf(HasSubstr(Quoted("timeLinesData[1].openedCharacters[9]")),
                                 Not(HasSubstr("openedCharacters[10]")), EndsWith(", and 990 more")));
}

TEST_F(SaveLoadServiceTest, ARepairUndoesTheDamageAndKeepsTheProgress) {
    // Every value here fits its type, but contradicts the others or lies out of range. The
    // player's place is told more than once, by the current timeline, the global stage and the
    // record's own stage, so a wrong one can be set right: a global stage of 24 or 2 goes back to
    // 8, a player stage of 98 to 2. Lists get back their missing entries and their order, and
    // unknown ids or card types are replaced.
    void (*const damages[])(SaveData&) = {
        [](SaveData& s) { s.timeLinesData.resize(2); },
        [](SaveData& s) { s.timeLinesData[1].timeLineId = 99; },
        [](SaveData& s) {
            // Becomes {0, 2} again: the -1, the repeated 2 and the 3 go, and the first unit is
            // added.
            s.timeLinesData[1].openedCharacters = {2, -1, 2, 3};
        },
        [](SaveData& s) { s.timeLinesData[0].playerStageId = s.timeLinesData[0].stageBaseLevel = -4; },
        [](SaveData& s) { s.currentTimeLineId = 4; },
        [](SaveData& s) { s.currentTimeLineId = 2; },
        [](SaveData& s) { s.timeLinesData[0].isOpened = false; },
        [](SaveData& s) { s.timeLinesData[1].playerStageId = 98; },
        [](SaveData& s) { s.isCurrentTimeLineCompleted = true; },
        [](SaveData& s) { s.globalStage = 24; },
        [](SaveData& s) { s.globalStage = 2; },
        [](SaveData& s) { s.equippedSkillId = 9; },
        [](SaveData& s) { s.equippedSkillId = 0; },
        [](SaveData& s) { s.currentQuestId = s.tutorialStep = s.dailyRewardClaimedDaysInRow = INT_MIN; },
        [](SaveData& s) { s.playedTimes = s.sessionsCount = s.speedBoostTimeUsedTodayTimes = -9; },
        [](SaveData& s) { s.bottomMainButtonsData[0].isOpened = false; },
        [](SaveData& s) { s.lastQuestPickedTime = s.skillsData[0].blockTime = LLONG_MIN; },
        [](SaveData& s) { s.skillsData.erase(s.skillsData.begin()); },
        [](SaveData& s) { std::ranges::reverse(s.cardsData); },
        [](SaveData& s) { s.cardsData[1].cardType = s.cardSlotsData[0].cardType = CardType{77}; },
        [](SaveData& s) { s.cardsData[0].level = -1; },
        [](SaveData& s) { s.cardSlotsData.resize(40); },
        [](SaveData& s) {
            // One unknown page in place of the whole list: it is dropped, and the pages of a new
            // game come back.
            s.bottomSubButtonsData = {{MainMenuSubScreenType{-3}, true}};
        },
    };
    for (const auto& damage : damages) {
        // The entry's index in the table, which tells which damage a failure belongs to.
        SCOPED_TRACE(&damage - damages);
        SaveData damaged = Veteran();
        damage(damaged);
        Start(TextOf(damaged));
        EXPECT_EQ(TextOf(save), TextOf(Veteran()));
        EXPECT_EQ(store.Get("Saves"), TextOf(save));
        EXPECT_EQ(store.Get("BrokenSaves"), TextOf(damaged));
        // Exactly one error, as the text itself can be read without complaint.
        EXPECT_THAT(errors, ElementsAre(HasSubstr("repaired")));
    }
}

TEST_F(SaveLoadServiceTest, AnUpgradeLevelIsHeldToThoseSoldForLessThanAFullPurse) {
    SaveData rich = Veteran();
    // The fullest purse there is, so coins are not what stops a further upgrade below.
    rich.coins = INT_MAX;
    for (LevelTimeLineSaveData& timeLine : rich.timeLinesData)
        timeLine.stageBaseLevel = timeLine.gainResourceUpgradeLevel = INT_MAX;
    Start(TextOf(rich));
    // The limit depends on the timeline: the first one stops at 94, the second at 120.
    EXPECT_EQ(save.timeLinesData[0].gainResourceUpgradeLevel, 94);
    EXPECT_EQ(save.timeLinesData[1].gainResourceUpgradeLevel, 120);
    EXPECT_EQ(save.timeLinesData[1].stageBaseLevel, 120);
    EXPECT_FALSE(sharedData.CanUpgradeBaseHealth() || sharedData.CanUpgradeFoodGeneration());

    // One level below the limit, the next upgrade is still on sale and the purse can pay for it.
    rich.timeLinesData[1].stageBaseLevel = 119;
    Start(TextOf(rich));
    EXPECT_TRUE(sharedData.CanUpgradeBaseHealth());
}

TEST_F(SaveLoadServiceTest, AMissingKeyNeitherEquipsASkillNorStartsTheQuestsEarly) {
    SaveData early = initialData.initData;
    early.globalStage = 0;
    early.stageTry = 5;
    // Both ids count from 0, so a missing key read as zero would equip the first skill and start
    // the first quest.
    Start(Without(Without(TextOf(early), "equippedSkillId"), "currentQuestId"));
    EXPECT_EQ(save.equippedSkillId, SaveData::NoSkill);
    EXPECT_EQ(save.currentQuestId, SaveData::NoQuest);

    SaveData veteran = Veteran();
    veteran.equippedSkillId = 2;
    veteran.currentQuestId = 1;
    Start(TextOf(veteran));
    EXPECT_EQ(save, veteran);
    // The skill is bought and was equipped a moment ago. Being blocked is enough to take it off.
    veteran.skillsData[2].isBlocked = true;
    Start(TextOf(veteran));
    EXPECT_EQ(save.equippedSkillId, SaveData::NoSkill);
}

TEST_F(SaveLoadServiceTest, AStampPastTodayIsBroughtBackToNowBarADailyAllowanceOfTomorrowAndOneOfTodayStays) {
    constexpr std::int64_t Now = VirtualDevice::DefaultTime;
    constexpr std::int64_t Hour = 3600;
    // Returns the record as it was before loading, for comparison with the loaded one. The cheat
    // hours move the game's clock: with 48 of them, a stamp at Now + 50 hours is just two hours
    // ahead and still counts as today.
    const auto load = [this](int cheatHours, std::int64_t stamps) {
        SaveData veteran = Veteran();
        veteran.cheatAdditionalHours = cheatHours;
        SetEveryStamp(veteran, stamps);
        Start(TextOf(veteran));
        EXPECT_EQ(store.Get("Saves"), TextOf(save));
        return veteran;
    };
    // The gift, the quests and the speed boosts keep the date that they were taken on as their latest.
    const auto takenLast = [](SaveData& save, std::int64_t time) {
        save.latestQuestPickedTime = save.latestSpeedBoostUsedTime = save.dailyRewardLatestClaimTimeStamp = time;
    };
    // Far beyond tomorrow, so all stamps come back to Now, and the original date survives in the
    // three latest fields.
    SaveData expected = load(0, Now + 400 * 24 * Hour);
    SetEveryStamp(expected, Now);
    takenLast(expected, Now + 400 * 24 * Hour);
    EXPECT_EQ(save, expected);
    // The expectations below place Now between 12 and 13 o'clock: 11 hours on is still today, 12
    // hours on is tomorrow, and 36 hours on is already the day after, which is brought back.
    load(0, Now + 36 * Hour);
    takenLast(expected, Now + 36 * Hour);
    EXPECT_EQ(save, expected);

    // Tomorrow's gift, quests and speed boosts were taken before the clock was set back a little: they stay taken.
    constexpr std::int64_t Tomorrow = Now + 12 * Hour;
    load(0, Tomorrow);
    // These three stay on tomorrow, while the other stamps are still expected at Now from above.
    // As nothing was pulled back for them, their latest fields stay 0.
    expected.lastQuestPickedTime = expected.lastSpeedBoostUsedTime = expected.dailyRewardLastClaimTimeStamp = Tomorrow;
    takenLast(expected, 0);
    EXPECT_EQ(save, expected);

    // The macro takes save by reference and compares after load has run, so this is the newly
    // loaded record against what was stored.
    EXPECT_EQ(save, load(0, Now + 11 * Hour));
    // The game's clock is the device's with the hours set on the cheats screen.
    EXPECT_EQ(save, load(48, Now + 50 * Hour));
    // Moving a stamp is no repair: it is not logged as an error.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveLoadServiceTest, AMissingTabIsAddedOpenWhenNoLessonIsLeftToOpenIt) {
    using Page = MainMenuSubScreenType;
    // Removes all tabs from a new game's save, sets the tutorial to the given lesson and returns
    // whether the two buttons and the page that lead to evolution are open after loading.
    const auto wayToEvolution = [this](TutorialType nextLesson, bool isGamePlus) {
        SaveData withoutTabs = initialData.initData;
        withoutTabs.bottomMainButtonsData.clear();
        withoutTabs.bottomSubButtonsData.clear();
        withoutTabs.tutorialStep = StepOf(nextLesson);
        withoutTabs.isGamePlusStarted = isGamePlus;
        Start(TextOf(withoutTabs));
        return std::array{sharedData.IsBottomButtonOpened(MainButtonType::BaseUpgrades),
                          sharedData.IsBottomButtonOpened(MainButtonType::Upgrades),
                          sharedData.IsBottomSubButtonOpened(Page::Evolution)};
    };
    // The lessons still ahead will open all three, so they are added closed. With evolution next,
    // its two buttons are open and the page still waits. Past that lesson everything is open, as
    // it is in a game plus, whatever the step.
    EXPECT_THAT(wayToEvolution(TutorialType::UpgradeMeatProduction, false), Each(false));
    EXPECT_THAT(wayToEvolution(TutorialType::Evolution, false), ElementsAre(true, true, false));
    EXPECT_THAT(wayToEvolution(TutorialType::SkillPurchase, false), Each(true));
    EXPECT_THAT(wayToEvolution(TutorialType::TapPlay, true), Each(true));
}

TEST_F(SaveLoadServiceTest, TheCurrentSavesBrokenTextWinsOverThePreviousRuns) {
    // Readable, but with a value that does not fit, so it counts as broken as well. That gives
    // each start below two candidates for the one BrokenSaves key.
    const std::string bare = R"({"version":7,"timeLinesData":null})";
    Start("garbage", bare);
    EXPECT_EQ(store.Get("BrokenSaves"), "garbage");
    // The previous run's record is mended just like the current one: its lost timelines are those
    // of a new game.
    EXPECT_EQ(sharedData.OldSaveData.timeLinesData, initialData.initData.timeLinesData);
    Start(bare, "garbage");
    EXPECT_EQ(store.Get("BrokenSaves"), bare);
    // Without a current save nothing competes, and the previous run's text is kept.
    Start({}, bare);
    EXPECT_EQ(store.Get("BrokenSaves"), bare);
}

TEST_F(SaveLoadServiceTest, TheOldestFormatMigratesInOneStart) {
    // Has no version, which is read as 0, and a single timeline in place of the list.
    const std::string text = R"({"coins":5,"currentTimeLine":{"playerStageId":3,"openedCharacters":[0,1]},)"
                             R"("skillsData":[{"id":0,"isPurchased":true}]})";
    Start(text);
    EXPECT_EQ(save.version, 7);
    // Derived from the old record: stage 3 of the first timeline is also the third stage overall,
    // counted from 0.
    EXPECT_EQ(save.globalStage, 3);
    ASSERT_THAT(save.timeLinesData, SizeIs(4));
    EXPECT_EQ(save.timeLinesData[0], (LevelTimeLineSaveData{0, true, 3, 0, {0, 1}}));
    EXPECT_TRUE(save.skillsData[0].isPurchased);
    EXPECT_EQ(save.skillsData.at(4).id, 4);
    EXPECT_TRUE(sharedData.IsBottomButtonOpened(MainButtonType::Battle));
    EXPECT_EQ(store.Get("SavesBackup"), text);
}

TEST_F(SaveLoadServiceTest, ACompletedRunMovesOnToTheFourthTimelineWithItsPurchases) {
    SaveData completed = Veteran();
    completed.isGameCompleted = true;
    completed.cardsData[1].isPurchased = completed.cardSlotsData[1].isPurchased = true;
    SaveData current = initialData.initData;
    current.version = 6;
    current.coins = 40;
    // The move grants 120 crystals, more than the 100 that still fit, so the sum must stop at
    // INT_MAX. The total earned below still counts all 120.
    current.crystals = INT_MAX - 100;
    Start(TextOf(current), TextOf(completed));

    EXPECT_EQ(save.currentTimeLineId, 3);
    // The first stage of the fourth timeline: 3 × 6. The 40 coins are not taken along.
    EXPECT_EQ(save.globalStage, 18);
    EXPECT_EQ(save.coins, 0);
    EXPECT_EQ(save.crystals, INT_MAX);
    EXPECT_EQ(save.totalCrystalsEarnedCount, 120);
    // The level and the purchase come from the completed run, as the current save has neither.
    EXPECT_EQ(save.cardsData[1], (CardSaveData{CardType::HP, 3, true, true}));
    EXPECT_TRUE(save.skillsData[2].isPurchased && save.cardSlotsData[1].isPurchased);
    EXPECT_TRUE(save.skillsData[7].isNewItemScreenShowed);
    EXPECT_FALSE(save.skillsData[8].isNewItemScreenShowed);
    EXPECT_TRUE(sharedData.IsBottomButtonOpened(MainButtonType::Timeline));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveLoadServiceTest, AFailedMigrationRollsBackToARecordFitToRunOn) {
    // Takes the fourth timeline out of the new game's record, on which the migrations then fail.
    initialData.initData.timeLinesData.resize(3);
    SaveData old = Veteran();
    old.version = 4;
    Start(TextOf(old));
    // The steps that had succeeded are undone too, so the record is again the one of version 4, in
    // memory as well as in the store.
    EXPECT_EQ(save, old);
    EXPECT_EQ(store.Get("Saves"), TextOf(old));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("migration 5 skipped"),
                                    StartsWith("Migration from version 4 failed on version 6: "),
                                    "Saves restored from backup, version 4"));

    // The oldest format fails in the same way, and version 0 has no list of timelines to go back
    // to. The game must still find its stage, so the addresses are compared to show that it is the
    // content's own.
    Start(R"({"currentTimeLine":{"playerStageId":2}})");
    EXPECT_EQ(save.version, 0);
    EXPECT_EQ(&sharedData.CurStage(), &content.timeLines.timeLines[0].stages[2]);
}

} // namespace
