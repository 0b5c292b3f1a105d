/*
 * Checks the daily reward calendar: which cards can be claimed, what a claim pays, how it gets
 * along with the tutorial, and that changing the clock wins no second gift. Tests start with a
 * chosen streak and a last claim either a day old or made just now, which decides whether a reward
 * is due. The clock tests claim once, then restart the game on other days and look at the calendar
 * and the quests together. Days are shown counting from one, but their cards are named from zero,
 * so a streak of 2 makes DayView2 claimable and pays Day 3.
 */
#include "game/signals/FlowSignals.h"
#include "game/signals/ScreenSignals.h"
#include "tests/scenarios/Scenario.h"

namespace {

class RewardCalendar : public Scenario {
protected:
    void StartWithStreak(int streak, bool isDue, const SaveEdit& edit = {}) {
        Start([&](SaveData& save) {
            save.sessionsCount = 5;
            save.dailyRewardClaimedDaysInRow = streak;
            save.dailyRewardLastClaimTimeStamp = options.clock - (isDue ? Day : 0);
            // The test's own edit comes last, so it can override the values set above.
            if (edit)
                edit(save);
        });
        // A due reward opens the calendar by itself after the start; otherwise it has to be asked
        // for.
        if (!isDue)
            Fire(ShowScreenSignal{ScreenType::DailyReward});
        Player().WaitFor("DailyReward");
        Wait(1);
    }

    // As a quest id it is one past the last quest, which means that all are done.
    static constexpr int QuestsOfTheFirstStage = 6;

    /// Claimed today on a streak of three, and today's quests are all done.
    void ClaimTodayWithTheDaysQuestsDone() {
        StartWithStreak(2, true, [this](SaveData& save) {
            save.stageTry = SharedData::BattlesBeforeFirstQuest;
            save.currentQuestId = QuestsOfTheFirstStage;
            save.lastQuestPickedTime = options.clock;
        });
        // Fails here if the content gets another number of quests, rather than later in a puzzling
        // way. ASSERT_EQ needs this helper to return void.
        ASSERT_EQ(Game().content.timeLines.timeLines[0].stages[0].dailyQuests.size(), QuestsOfTheFirstStage);
        Tap("DayView2/ClaimButton");
        Wait(2);
    }

    /// Starts again at an hour past midnight of that day, counted from the day of the first start.
    void RestartOnDay(int day) {
        // The clock is set before the restart, so that the new start already sees the new date.
        Player().GetDevice().SetLocalTime(options.clock + day * Day + 3600);
        Player().Restart();
        WaitForMenu();
        Wait(1);
    }

    /// A sign per card: x is claimed, ! can be claimed, and . is locked.
    std::string Cards() {
        std::string signs;
        for (int day = 0; day <= 7; ++day) {
            const std::string card = day < 7 ? fmt::format("DayView{}", day) : "EveryDayView";
            // The done icon is asked for first, so it wins over a claim button. A streak of three
            // with a reward due gives xxx!.... where the eighth sign is the card for every later
            // day.
            signs += Player().IsVisible(card + "/DoneIcon")      ? 'x'
                     : Player().IsVisible(card + "/ClaimButton") ? '!'
                                                                 : '.';
        }
        return signs;
    }
};

TEST_F(RewardCalendar, ShowsTheStreakAndClosesOnlyWhenNothingIsDue) {
    const struct {
        int streak;
        bool isDue;
        // After seven days the card for every day takes over: it is locked at 7 with nothing due,
        // can be claimed once a reward is due, and is claimed at 9.
        std::string cards;
    } cases[] = {{0, true, "!......."},
                 {3, true, "xxx!...."},
                 {7, false, "xxxxxxx."},
                 {7, true, "xxxxxxx!"},
                 {9, false, "xxxxxxxx"}};
    for (const auto& [streak, isDue, cards] : cases) {
        StartWithStreak(streak, isDue);
        EXPECT_EQ(Cards(), cards);
        EXPECT_EQ(Player().CanTap("DailyReward/CloseButton"), !isDue) << cards;
    }
    // The last case has nothing due, so this calendar can be closed.
    Tap("DailyReward/CloseButton");
    Wait(0.8);
    EXPECT_FALSE(IsShown(ScreenType::DailyReward));
    EXPECT_FALSE(Player().IsVisible("DailyReward"));
}

TEST_F(RewardCalendar, AClaimPaysOnceAndTheCardIsBackInItsSlotNextTime) {
    StartWithStreak(2, true);
    const int crystals = Save().crystals;
    const Rect slot = Player().Find("DayView2").shown;
    // Empties the events so far, so that the exact match below sees those of the claim alone.
    TakeEvents();

    Tap("DayView2/ClaimButton");
    // A second touch on the same spot while the claim is under way must not pay again.
    Player().Touch(slot.Center());
    Wait(0.55);
    // By now the card has moved from its slot, and the calendar is still open. It closes within
    // the next 0.2 seconds.
    EXPECT_NEAR(Player().Find("DayView2").shown.Center().y, 667, 1);
    EXPECT_TRUE(IsShown(ScreenType::DailyReward));
    Wait(0.2);
    EXPECT_FALSE(IsShown(ScreenType::DailyReward));
    EXPECT_EQ(StoredSave().crystals, crystals + 20);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("daily_reward_claimed: Day: 3, Crystals: 20; "));

    WaitForMenu();
    // Makes the third day claimable again, so the same card can be checked for being back in its
    // place and in working order.
    Game().dailyRewardService.CheatSetNextDay(3);
    Fire(ShowScreenSignal{ScreenType::DailyReward});
    Wait(1);
    EXPECT_EQ(Player().Find("DayView2").shown.Center(), slot.Center());
    EXPECT_TRUE(Player().CanTap("DayView2/ClaimButton"));
}

TEST_F(RewardCalendar, GivesOneGiftAndOneSetOfQuestsForEachDateWhateverTheClockDoes) {
    ClaimTodayWithTheDaysQuestsDone();
    const struct {
        int day;
        // Going back a day and returning gives nothing, and the quests stay done. Day 1 is the
        // first new date, so it brings a gift and starts the quests over at 0.
        bool isDue;
    } starts[] = {{-1, false}, {0, false}, {-1, false}, {0, false}, {1, true}};
    for (const auto& [day, isDue] : starts) {
        SCOPED_TRACE(day);
        RestartOnDay(day);
        EXPECT_EQ(IsShown(ScreenType::DailyReward), isDue);
        EXPECT_EQ(Save().currentQuestId, isDue ? 0 : QuestsOfTheFirstStage);
        EXPECT_EQ(Save().dailyRewardClaimedDaysInRow, 3);
    }
    Tap("DayView3/ClaimButton");
    Wait(2);
    EXPECT_EQ(StoredSave().dailyRewardClaimedDaysInRow, 4);
}

TEST_F(RewardCalendar, AClockSetBackFarAndForthAgainGivesThatDatesGiftAndQuestsNoMore) {
    ClaimTodayWithTheDaysQuestsDone();
    // Set back two days, a year, and forth again: a stamp so far ahead locks nothing past the day of the start.
    // The gift due, by the claim button of its day, if any.
    const struct {
        int day;
        // Day -365 gives nothing, but the day after it does, as the streak's fourth. Returning to
        // 0 and to -364 gives nothing, since both dates had their gift. Day 1 is new, but the
        // streak has been broken, so it starts again at DayView0.
        const char* claim;
    } starts[] = {{-2, nullptr},
                  {0, nullptr},
                  {-365, nullptr},
                  {-364, "DayView3/ClaimButton"},
                  {0, nullptr},
                  {-364, nullptr},
                  {1, "DayView0/ClaimButton"}};
    for (const auto& [day, claim] : starts) {
        SCOPED_TRACE(day);
        RestartOnDay(day);
        EXPECT_EQ(IsShown(ScreenType::DailyReward), claim != nullptr);
        EXPECT_EQ(Save().currentQuestId, claim ? 0 : QuestsOfTheFirstStage);
        if (claim) {
            Tap(claim);
            Wait(2);
            // Without this the next start that brings no new quests would not find them done, as
            // the check above expects.
            Save().currentQuestId = QuestsOfTheFirstStage; // and its quests are done
        }
    }
}

TEST_F(RewardCalendar, ARefusedClaimClosesIt) {
    StartWithStreak(2, true);
    // Changed behind the open calendar: its card still offers the claim, but the reward is no
    // longer due. The refusal must leave the streak at 2 and not trap the player on a screen
    // without a way out.
    Save().dailyRewardLastClaimTimeStamp = options.clock;
    Tap("DayView2/ClaimButton");
    EXPECT_FALSE(IsShown(ScreenType::DailyReward));
    EXPECT_EQ(Save().dailyRewardClaimedDaysInRow, 2);
}

TEST_F(RewardCalendar, HoldsALessonBackUntilTheRewardHasArrived) {
    StartWithStreak(0, true, [](SaveData& save) { save.tutorialStep = 0; });
    TutorialService& tutorial = Game().tutorialService;
    tutorial.CheckTutorial(0);
    Wait(3);
    EXPECT_FALSE(tutorial.IsLessonRunning());
    Tap("DayView0/ClaimButton");
    Wait(1);
    // A claimed calendar is closed by this time, as the claim test shows, yet the lesson still
    // waits a little longer.
    EXPECT_FALSE(tutorial.IsLessonRunning());
    EXPECT_TRUE(Player().WaitUntil([&] { return tutorial.IsLessonRunning(); }, 3));
}

TEST_F(RewardCalendar, BeingClosedFromOutsideReleasesTheTutorial) {
    StartWithStreak(0, true, [](SaveData& save) { save.tutorialStep = 0; });
    // Closes the calendar without a claim or its close button. The reward is still due, so the
    // tutorial check brings the calendar back instead of a lesson.
    Game().uiService.CloseAllActiveScreens(true);
    Game().uiService.ShowScreen(ScreenType::MainMenuScreen, true);
    Game().tutorialService.CheckTutorial(0);
    EXPECT_TRUE(Player().WaitUntil([&] { return IsShown(ScreenType::DailyReward); }, 3));

    // The reset also takes the calendar away unclaimed, and a lesson must be able to run
    // afterwards rather than wait for it forever.
    Fire<ResetProgressSignal>();
    EXPECT_TRUE(Player().WaitUntil([&] { return Game().tutorialService.IsLessonRunning(); }, 15));
}

} // namespace
