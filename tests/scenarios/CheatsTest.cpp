/*
 * Drives the cheats panel with taps, keys and typed text, and checks what it does to the clock,
 * the save, the battle and the reward calendar. The fixture allows cheats before the launch, and
 * each test starts the game and presses the key that opens the panel before it uses a control.
 * Effects are read from the running game, or from StoredSave() where they must have been written.
 * Several tables of cases depend on their order, because a refused entry is expected to leave the
 * value of the case before it.
 */
#include "engine/widgets/Label.h"
#include "game/battle/level/LevelViewController.h"
#include "tests/scenarios/Scenario.h"

namespace {

using namespace testing;

class CheatsTest : public Scenario {
protected:
    CheatsTest() { options.launch.cheats = true; }

    // The same key opens and closes the panel, so a second call clears the way to the menu
    // underneath.
    void SwitchCheats() { Player().Press(Key::C); }

    // Hands over the text in one piece and confirms it with Enter. The new text replaces what the
    // field held, so cases can follow each other without clearing it.
    void Enter(std::string_view field, std::string text) {
        Player().Tap(field);
        Player().Type(std::move(text));
        Player().Press(Key::Enter);
    }

    /// As a player types it.
    void EnterKeyByKey(std::string_view field, std::string_view text) {
        // Passes through each half-typed value: 0.5 is first 0 and then 0., and neither may be
        // corrected to 1 before Enter, or the rest would be added to the wrong text.
        Player().Tap(field);
        for (const char key : text)
            Player().Type(std::string(1, key));
        Player().Press(Key::Enter);
    }
};

TEST_F(CheatsTest, EveryControlIsInReachOnTheSmallestScreen) {
    options.launch.size = glm::ivec2{750, 1000};
    Start();
    SwitchCheats();
    for (const VisibleNode& visible : VisibleNodes(Player().GetEngine())) {
        const std::string path = visible.node->Path();
        if (path.find("/Cheats/") == path.npos)
            continue;
        if (const auto* target = visible.node->Find<TouchTarget>(); target && target->IsControl()) {
            // A hit at the centre must find the control itself, which fails if another one covers
            // it or it lies off the screen.
            EXPECT_EQ(Player().HitTest(visible.shown.Center()), path);
        }
        if (const auto* label = visible.node->Find<Label>()) {
            EXPECT_TRUE(label->Fits()) << path;
        }
    }
}

TEST_F(CheatsTest, TheSpeedStaysFiniteAndAboveZero) {
    Start();
    SwitchCheats();
    // The order matters. Refused entries keep the 2.5 of the first case and leave the text as
    // typed; 1e99 is among them, as it does not fit a float. Zero and negative numbers become 1,
    // and 3e38, which does fit, is cut to 100; for these the field shows the corrected number.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"2.5", 2.5f, "2.5"}, {"nan", 2.5f, "nan"}, {"inf", 2.5f, "inf"}, {"1e99", 2.5f, "1e99"}, {"3x", 2.5f, "3x"},
        {"0", 1, "1"},        {".5", 0.5f, ".5"},   {"-2", 1, "1"},       {"3e38", 100, "100"},
    };
    const std::tuple<const char*, float, const char*> keyByKey[] = {
        {"0.5", 0.5f, "0.5"}, {"0", 1, "1"}, {"-2", 1, "1"}};
    for (const auto& [typed, speed, shown] : keyByKey) {
        EnterKeyByKey("TimeScaleInputField", typed);
        EXPECT_EQ(Game().runtime.clock.TimeScale(), speed) << typed;
        EXPECT_EQ(Player().Text("TimeScaleInputField"), shown);
    }
    for (const auto& [typed, speed, shown] : cases) {
        Enter("TimeScaleInputField", typed);
        EXPECT_EQ(Game().runtime.clock.TimeScale(), speed) << typed;
        EXPECT_EQ(Player().Text("TimeScaleInputField"), shown);
    }

    // The last case left the speed at 100, and a battle must still reach its win screen at that
    // pace.
    SwitchCheats();
    Tap("PlayButton");
    EXPECT_TRUE(Player().WaitUntil([&] { return IsShown(ScreenType::WinScreen); }));
}

TEST_F(CheatsTest, TheClockStaysWithinTheYears1970To9999) {
    Start();
    SwitchCheats();
    // Only the first and the last entry are taken. The others leave the stored -24: two would
    // carry the clock out of its years, and 1.5 is not a whole number of hours.
    const std::pair<const char*, int> cases[] = {
        {"-24", -24}, {"-500000", -24}, {"70000000", -24}, {"1.5", -24}, {"60000000", 60'000'000}};
    for (const auto& [typed, hours] : cases) {
        Enter("TimeCheatInputField", typed);
        EXPECT_EQ(StoredSave().cheatAdditionalHours, hours) << typed;
    }
    Player().Restart();
    EXPECT_EQ(Save().cheatAdditionalHours, 60'000'000);

    expectsErrors = true;
    for (const int hours : {-500'000, 70'000'000}) {
        // Written straight into the save, past the check of the input field. The next start has to
        // catch it, and falls back to no added hours.
        Save().cheatAdditionalHours = hours;
        Player().Restart();
        EXPECT_EQ(Save().cheatAdditionalHours, 0);
    }
}

TEST_F(CheatsTest, GrantsAreSavedAndTheTutorialSwitchOnlyTurnsOn) {
    // Five below the largest int, so the grant has to stop at INT_MAX instead of overflowing.
    StartNew([](SaveData& save) { save.coins = INT_MAX - 5; });
    SwitchCheats();
    const int crystals = Save().crystals;
    for (const char* button : {"PlusCoinsButton", "PlusCrystalsButton"})
        Tap(button);
    // The ads and the tutorial toggle are tapped twice: the first is off again afterwards, while
    // the second stays on.
    for (const char* toggle : {"GainMeatToggle", "CheatAdsToggle", "CheatAdsToggle", "CheatSkillsToggle",
                               "CheatTutorialToggle", "CheatTutorialToggle"})
        Player().Tap(toggle);

    const SharedData& shared = Game().sharedData;
    EXPECT_TRUE(shared.CheatMeatProduction && !shared.CheatAds && shared.CheatSkills && shared.CheatTutorial);
    // Copied before the reset below, which starts the player afresh with few coins.
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.coins, INT_MAX);
    EXPECT_EQ(stored.crystals, crystals + 100);
    EXPECT_EQ(stored.tutorialStep, 10'000);
    EXPECT_TRUE(shared.IsBottomButtonOpened(MainButtonType::Shop));

    Tap("Cheats/ResetButton");
    WaitForMenu();
    EXPECT_LT(Save().coins, 1000);
}

TEST_F(CheatsTest, TheBattleButtonsNeedALevel) {
    Start();
    StartBattle();
    SwitchCheats();
    // Takes the level away in the middle of the battle. The buttons must then do nothing, so the
    // battle still runs and the meat stays below 100 once the level is put back.
    LevelViewController* level = std::exchange(Game().sharedData.LevelController, nullptr);
    for (const char* button : {"WinButton", "LoseButton", "SetMeatButton", "NextTimelineButton", "SkillButton0"})
        Player().Tap(button);
    Game().sharedData.LevelController = level;
    EXPECT_TRUE(Game().sharedData.InGame);
    EXPECT_LT(level->MainResourceCount(), 100);

    Tap("SetMeatButton");
    EXPECT_GE(level->MainResourceCount(), 100);
    for (const Skill& skill : Game().content.skills.skills)
        Tap(fmt::format("SkillButton{}", skill.id));
    Wait(2);
    Tap("WinButton");
    EXPECT_TRUE(Player().WaitUntil([&] { return IsShown(ScreenType::WinScreen); }, 0.1));
    // The win made by the button counts like a fought one: the player moves on to the next enemy
    // stage.
    EXPECT_EQ(TimeLine().enemyStageId, 1);
}

TEST_F(CheatsTest, NextTimelineOffersTheSwitchUnlessTheGameIsCompleted) {
    Start([](SaveData& save) { SetStage(save, 7); });
    SwitchCheats();
    // With the game completed the button must leave the stage at 7; without it the same tap moves
    // on to 11.
    Save().isGameCompleted = true;
    Tap("NextTimelineButton");
    EXPECT_EQ(Save().globalStage, 7);

    Save().isGameCompleted = false;
    Tap("NextTimelineButton");
    EXPECT_EQ(Save().globalStage, 11);
    EXPECT_TRUE(Player().WaitUntil([&] { return IsShown(ScreenType::SwitchToNextTimeLine); }));

    // The timeline stays completed, as a won last battle leaves it, and the switch is offered again after a restart.
    Player().Restart();
    WaitForMenu();
    EXPECT_TRUE(Player().WaitUntil([&] { return IsShown(ScreenType::SwitchToNextTimeLine); }));
}

TEST_F(CheatsTest, TheCalendarCanBeSetAndOpened) {
    Start([](SaveData& save) { save.sessionsCount = 5; });
    SwitchCheats();
    // Only 4 is a valid day here. Zero, a negative number and a word leave the calendar on Day 4.
    for (const char* typed : {"4", "0", "-2", "soon"}) {
        Enter("DailyRewardDayInputField", typed);
        EXPECT_THAT(Player().Text("DailyRewardInfoLabel"), StartsWith("Day 4")) << typed;
    }
    // Kept from before both taps, which together move the last claim three days back.
    const std::int64_t lastClaim = Save().dailyRewardLastClaimTimeStamp;
    Tap("DailyRewardNextDayButton");
    Tap("DailyRewardMissDayButton");
    EXPECT_EQ(Save().dailyRewardLastClaimTimeStamp, lastClaim - 3 * Day);
    Tap("DailyRewardResetButton");
    EXPECT_THAT(Player().Text("DailyRewardInfoLabel"), EndsWith("never"));
    Tap("DailyRewardOpenButton");
    EXPECT_TRUE(IsShown(ScreenType::DailyReward));
    EXPECT_FALSE(IsShown(ScreenType::Cheats));
}

} // namespace
