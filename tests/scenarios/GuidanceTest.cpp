/*
 * Leads players through the tutorial lessons and the hints, which share one overlay. StartAt
 * prepares a save in which a given lesson is next, Follow taps through the controls the overlay
 * points at in order, and PointedAt tells where it stands now. Around this the tests break lessons
 * off with battles, hidden pages, resets, pauses and rewards, and check that the saved step moves
 * on only when a lesson is done or no longer needed.
 */
#include "game/content/HintIds.h"
#include "game/guidance/tutorial/TutorialTarget.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/HintSignals.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "tests/scenarios/Scenario.h"

namespace {

using testing::Contains;
using testing::StartsWith;

// The values are the numbers kept in the save's tutorialStep, so the order must match that of the
// lessons: BuyUnit is 2, as in the logged "Step index: 2".
enum Lesson { TapPlay, UpgradeFood, BuyUnit, Evolve, BuySkill, UseSkill };

class Guidance : public Scenario {
protected:
    /// A player who has fought enough battles for any lesson, and has no quest or daily reward waiting.
    void StartAt(Lesson lesson, int coins, const SaveEdit& edit = {}) {
        // The edit runs last and can override what is set here, as the test with three played
        // battles does.
        StartNew([&](SaveData& save) {
            save.tutorialStep = lesson;
            save.coins = coins;
            save.playedTimes = 4;
            save.dailyRewardLastClaimTimeStamp = options.clock;
            if (edit)
                edit(save);
        });
    }

    /// The name of what the overlay is drawn on after a moment; empty when it is not drawn.
    std::string PointedAt() {
        Wait(0.6);
        const Node* target = Game().uiService.HintView().ShownTarget();
        // The view may be visible only while it has a target, so each call checks both against one
        // another.
        EXPECT_EQ(Player().IsVisible("TutorialHintView"), target != nullptr);
        return target ? target->Name() : "";
    }

    // Expects the overlay on each control in turn and taps the overlay, not the control beneath. A
    // failed ASSERT leaves only this function; the test goes on after it.
    void Follow(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Player().WaitFor("TutorialHintView", 3);
            ASSERT_EQ(PointedAt(), control);
            Player().Tap("TutorialHintView");
        }
    }

    bool IsLessonRunning() { return Game().tutorialService.IsLessonRunning(); }
    Node& Control(std::string_view name) { return *Player().Find(name).node; }
};

TEST_F(Guidance, LessonsThatAreDueTogetherFollowOneAnother) {
    StartAt(UpgradeFood, 1'000'000);
    // Three lessons in a row: two controls for the food upgrade, two for buying a unit and three
    // for evolving. The coins are enough for all of them, so each lesson starts as the one before
    // it ends.
    Follow({"TabBaseUpgrades", "UpgradeButton", "TabUpgrades", "BuyButton", "TabUpgrades", "SubTabEvolution",
            "EvaluateButton"});
    EXPECT_EQ(StoredSave().tutorialStep, BuySkill);
    EXPECT_EQ(Save().globalStage, 1);
    EXPECT_EQ(PointedAt(), "");
    EXPECT_THAT(TakeEvents(), Contains("end_tutorial_step: Step index: 2, Sub step index: TapOnBuyCharacter, Step "
                                       "name: Buy a unit"));
}

TEST_F(Guidance, ALessonLeftForABattleIsOfferedAgain) {
    StartAt(UpgradeFood, 20);
    EXPECT_EQ(PointedAt(), "TabBaseUpgrades");
    StartBattle();
    EXPECT_FALSE(IsLessonRunning());
    QuitBattle();
    // The lesson begins again with its first control, not where the battle cut it off.
    Follow({"TabBaseUpgrades", "UpgradeButton"});
    EXPECT_EQ(Save().tutorialStep, BuyUnit);
}

TEST_F(Guidance, TheFrameLeavesAHiddenOrCoveredTargetAndComesBack) {
    StartAt(UpgradeFood, 20);
    Follow({"TabBaseUpgrades"});
    // First the page with the target is hidden, then a screen covers it. The lesson stays at its
    // second control throughout and needs no new check to go on.
    Tap("TabBattle");
    EXPECT_EQ(PointedAt(), "");
    Tap("TabBaseUpgrades");
    Tap("SettingsButton");
    EXPECT_EQ(PointedAt(), "");
    Tap("CloseButton");
    EXPECT_EQ(PointedAt(), "UpgradeButton");
}

TEST_F(Guidance, ALessonWhoseTargetIsDestroyedIsDroppedUntilTheNextCheck) {
    StartAt(BuyUnit, 1'000'000);
    Follow({"TabUpgrades"});
    // Unlike a hidden target, one that is destroyed ends the lesson. The saved step stays, so the
    // next check starts it over from the first control.
    Tap("TabBattle");
    EXPECT_EQ(PointedAt(), "");
    EXPECT_FALSE(IsLessonRunning());
    EXPECT_EQ(Save().tutorialStep, BuyUnit);
    Game().tutorialService.CheckTutorial(0);
    Follow({"TabUpgrades", "BuyButton"});
}

TEST_F(Guidance, WhoBoughtEveryUnitUnaidedIsStillTaughtToEvolve) {
    // With all three units owned there is nothing left to buy, so the step moves on to Evolve
    // without the lesson having run.
    StartAt(BuyUnit, 1'000'000, [](SaveData& save) { save.timeLinesData[0].openedCharacters = {0, 1, 2}; });
    EXPECT_EQ(StoredSave().tutorialStep, Evolve);
    EXPECT_FALSE(IsLessonRunning());
}

TEST_F(Guidance, TheFirstSkillIsPaidForAndItsBubbleEndsOnce) {
    StartAt(BuySkill, 0, [](SaveData& save) {
        SetStage(save, 1);
        save.timeLinesData[0].hasFoughtEqualStageEnemy = true;
        save.crystals = 3;
    });
    const int price = static_cast<int>(Game().content.skills.skills[0].purchaseCost);
    EXPECT_EQ(StoredSave().crystals, price);
    // Only what is missing is given: at a price of 10, a player with 3 crystals would get 7.
    EXPECT_EQ(StoredSave().totalCrystalsEarnedCount, price - 3);
    Follow({"ShowButton", "PurchaseButton", "ChoseButton"});
    EXPECT_EQ(Save().tutorialStep, UseSkill);

    Tap("TabBattle");
    StartBattle();
    // Empties the list, so that the end of the lesson on buying is not counted below.
    TakeEvents();
    // Both pass during the lesson's start delay, which a pause stretches.
    Game().tutorialService.CheckTutorial(0);
    Game().tutorialService.CheckTutorial(0.5f);
    Fire(SetPauseSignal{true});
    // Far longer than the start delay, which must not run down during the pause.
    Wait(10);
    EXPECT_FALSE(IsLessonRunning());
    Fire(SetPauseSignal{false});
    Player().WaitFor("BubbleCloseButton");
    Wait(1);
    Tap("SkillUseButton");
    EXPECT_EQ(PointedAt(), "");
    EXPECT_THAT(TakeEvents(), Contains(StartsWith("end_tutorial_step")).Times(1));
    EXPECT_EQ(Save().tutorialStep, UseSkill + 1);
}

TEST_F(Guidance, ADailyRewardComesBeforeTheLesson) {
    StartAt(UpgradeFood, 0);
    // The player began without coins, so no lesson was started. Now the lesson and the reward fall
    // due together, and the check has to choose the reward.
    Save().coins = 20;
    Save().playedTimes = Save().sessionsCount = 20;
    Player().GetDevice().SetLocalTime(options.clock + Day);
    ASSERT_TRUE(Game().dailyRewardService.CanClaim());
    Game().tutorialService.CheckTutorial(0);
    EXPECT_FALSE(IsLessonRunning());
    Tap("ClaimButton");
    Player().WaitFor("TutorialHintView");
    EXPECT_EQ(PointedAt(), "TabBaseUpgrades");
}

TEST_F(Guidance, AResetEndsTheLessonAndBeginsWithTheFirst) {
    StartAt(UpgradeFood, 20);
    Follow({"TabBaseUpgrades"});
    Fire<ResetProgressSignal>();
    EXPECT_FALSE(IsLessonRunning());
    WaitForMenu();
    Follow({"PlayButton"});
    EXPECT_EQ(Save().tutorialStep, UpgradeFood);
}

TEST_F(Guidance, ASecondTargetOfAnIdNeitherTakesNorFreesIt) {
    Start();
    TutorialService& tutorial = Game().tutorialService;
    const TutorialTarget* first = tutorial.GetTutorialTargetObject("TapOnPlayButton");
    Node& second = Game().scene.Canvas().AddChild("Second");
    second.Add<TutorialTarget>(tutorial, "TapOnPlayButton", second.Add<Button>());
    EXPECT_EQ(tutorial.GetTutorialTargetObject("TapOnPlayButton"), first);
    // Its removal must leave the entry alone, because the id belongs to the first target.
    second.Destroy();
    EXPECT_EQ(tutorial.GetTutorialTargetObject("TapOnPlayButton"), first);
}

TEST_F(Guidance, OneHintAtATimeAndTheWayToEvolutionTakesTwo) {
    StartAt(BuyUnit, 0, [](SaveData& save) { save.playedTimes = 3; });
    Fire(ShowHintSignal{HintIds::ShopTab, Control("TabBattle")});
    // Withdrawn at once. The shop's hint must not stand in the way of the one that leads to
    // evolution, which takes a tap on the tab and another on the sub-tab.
    Fire(HideHintSignal{HintIds::ShopTab});
    Follow({"TabUpgrades", "SubTabEvolution"});
    EXPECT_EQ(PointedAt(), "");
}

TEST_F(Guidance, APausingHintResumesTheGameHoweverItEnds) {
    Start();
    Game().content.hints.hintsData[HintIds::ShopTab].pauseOnHintShow = true;
    const auto show = [&] {
        Fire(ShowHintSignal{HintIds::ShopTab, Control("TabShop")});
        return Game().sharedData.IsPaused();
    };
    EXPECT_TRUE(show());
    Follow({"TabShop"});
    EXPECT_FALSE(Game().sharedData.IsPaused());
    EXPECT_TRUE(show());
    Game().sharedData.CheatTutorial = true;
    Game().hintService.CheatHideActiveHint();
    // False shows two things: hiding the hint by cheat has lifted the pause, and with the tutorial
    // cheated away a new hint no longer pauses the game.
    EXPECT_FALSE(show());
}

} // namespace
