/*
 * Checks the chain of daily quests: when it begins, what each kind counts, how rewards are paid,
 * and when a finished chain starts again. Most tests write a quest's state into the save, edit the
 * quest list in the loaded content, fire the battle's signals by hand and read the progress back.
 * The next quest starts about a second after a reward is taken, and several tests act within that
 * second to see that the late start harms nothing.
 */
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "tests/scenarios/Scenario.h"

namespace {

// Starts the game in the middle of a chain and lets a test rewrite the quests in place. The edits
// go to the running game's content, so they must come after Start and before the quest is checked.
class Quests : public Scenario {
protected:
    void StartOnQuest(int id, int progress, int globalStage = 0) {
        Start([=, this](SaveData& save) {
            SetStage(save, globalStage);
            // As in play, where the first epoch's quests wait for its first battles.
            save.stageTry = SharedData::BattlesBeforeFirstQuest;
            save.currentQuestId = id;
            save.currentQuestProgress = progress;
            // Picked at the present time, so the chain counts as today's.
            save.lastQuestPickedTime = options.clock;
        });
    }

    // A reference into the game's own content, always from the first timeline and for the stage
    // that the player is on now. After a change of stage it gives another list.
    std::vector<QuestData>& List() {
        return Game().content.timeLines.timeLines[0].stages[TimeLine().playerStageId].dailyQuests;
    }

    /// Puts another quest in the first place of the list, and starts it.
    void Activate(QuestType type, int target, int additionalParam = 0) {
        // The list is rewritten between the two calls, so that CheckQuests meets the new data. It
        // doesn't touch currentQuestId, which must already be 0 for the rewritten quest to be the
        // one that starts.
        Game().questsService.SwitchTimeline();
        List()[0].type = type;
        List()[0].targetCount = target;
        List()[0].additionalParam = additionalParam;
        Game().questsService.CheckQuests();
    }

    bool IsPanelShown() { return Player().IsVisible("QuestWidgetView"); }
    bool IsPanelPointedAt() {
        return Game().uiService.HintView().ShownTarget() == Player().Find("QuestWidgetView").node;
    }

    // Far more progress than the tests' quests ask for, so that one counts as complete without a
    // look at its target.
    static constexpr int Done = 1'000'000;
};

TEST_F(Quests, BeginAfterSixBattles) {
    // One battle short of the six.
    Start([](SaveData& save) { save.stageTry = 5; });
    EXPECT_FALSE(IsPanelShown());
    // Written to the running game's save; the restart carries it over to the next run.
    Save().stageTry = 6;
    Player().Restart();
    WaitForMenu();
    EXPECT_EQ(StoredSave().currentQuestId, 0);
    EXPECT_EQ(Player().Text("QuestsOnStageProgressLabel"), fmt::format("Daily quests 0/{}", List().size()));
    EXPECT_THAT(Player().Text("QuestTargetAndProgressLabel"),
                testing::EndsWith(fmt::format(" 0/{}", List()[0].targetCount)));
}

TEST_F(Quests, EachKindCountsOnlyItsOwnSignalAndStopsAtItsTarget) {
    StartOnQuest(0, 0, 1);
    const std::vector<int> units = Game().sharedData.CurStage().characters;
    // One batch for all kinds, with numbers that tell right from wrong: 7 coins collected against
    // a total of 40, two enemies among three deaths, and four spawns of which three are of the
    // unit in position 1.
    const auto playABit = [&] {
        Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = 40, .CollectedCoinsCount = 7});
        for (const bool isEnemy : {true, true, false})
            Fire(OnCharacterDeathSignal{units[0], isEnemy});
        for (const int position : {0, 1, 1, 1})
            Fire(OnPlayerCharacterSpawnSignal{units[position]});
        for (int i = 0; i < 5; ++i)
            Fire<FoodProducedSignal>();
        Fire<RewardedWatchedSignal>();
    };
    using enum QuestType;
    for (const auto& [type, count] : std::map<QuestType, int>{{CollectCoins, 7},
                                                              {DefeatEnemies, 2},
                                                              {SpawnUnits, 4},
                                                              {SpawnUnitsLevel, 3},
                                                              {ProduceFood, 5},
                                                              {WatchAds, 1}}) {
        SCOPED_TRACE(ToString(type));
        // The target is one above what a batch gives, so the first batch must stop at `count`, and
        // two more must stop at the target. For coins that is 7 of 8, then 8 rather than 21. The
        // last argument is the unit's position, for SpawnUnitsLevel.
        Activate(type, count + 1, 1);
        playABit();
        EXPECT_EQ(Save().currentQuestProgress, count);
        playABit();
        playABit();
        EXPECT_EQ(Save().currentQuestProgress, count + 1);
    }
}

TEST_F(Quests, PayOnceWhenCompleteAndTheNextStartsFromNothing) {
    StartOnQuest(0, 0);
    Activate(QuestType::ProduceFood, 1);
    // Too early: the quest isn't complete, so the tap must pay nothing.
    Tap("TakeRewardButton");
    EXPECT_EQ(Save().crystals, 0);

    Fire<FoodProducedSignal>();
    Wait(0.1);
    EXPECT_TRUE(IsPanelPointedAt());
    Tap("TakeRewardButton");
    // A double tap must neither pay twice nor skip the quest after.
    Tap("TakeRewardButton");
    EXPECT_FALSE(Game().hintService.CurrentHintId());
    // Read from storage before the next quest has started, so the payment and the step to quest 1
    // are saved together and at once.
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.crystals, List()[0].rewardCount);
    EXPECT_EQ(stored.totalCrystalsEarnedCount, List()[0].rewardCount);
    EXPECT_TRUE(stored.isFirstQuestCompleted);
    EXPECT_EQ(stored.currentQuestId, 1);
    EXPECT_EQ(stored.currentQuestProgress, 0);

    // The panel is gone at 0.7 seconds and back with the next quest by 1.2.
    Wait(0.7);
    EXPECT_FALSE(IsPanelShown());
    Wait(0.5);
    EXPECT_THAT(Player().Text("QuestsOnStageProgressLabel"), testing::HasSubstr(" 1/"));
}

TEST_F(Quests, TheDelayedStartDoesNotUndoWhatHappenedInItsSecond) {
    StartOnQuest(0, Done, 1);
    List()[1].type = List()[2].type = QuestType::ProduceFood;
    Tap("TakeRewardButton");
    // Starts quest 1 ahead of the delayed start, which then comes during the wait. The two signals
    // on either side of it must add up to 2; a start that began the quest afresh would leave 1.
    Game().questsService.CheckQuests();
    Fire<FoodProducedSignal>();
    Wait(2);
    Fire<FoodProducedSignal>();
    EXPECT_EQ(Save().currentQuestProgress, 2);
    EXPECT_TRUE(IsPanelShown());

    Save().currentQuestProgress = Done;
    // The signal makes the quest notice the progress that was written straight into the save.
    Fire<FoodProducedSignal>();
    Save().coins = Game().sharedData.EvolutionPriceOrCurrentStageEvolutionPrice();
    // Takes the reward and evolves at once, so the stage changes while the start of the next quest
    // is pending. The new stage must begin at its own quest 0.
    for (const char* control : {"TakeRewardButton", "TabUpgrades", "SubTabEvolution", "EvaluateButton"})
        Tap(control);
    Wait(2);
    EXPECT_EQ(Save().globalStage, 2);
    EXPECT_EQ(Save().currentQuestId, 0);
}

TEST_F(Quests, TheDelayedStartReachesNeitherANewTimelineNorANewGame) {
    StartOnQuest(0, Done, 1);
    // Addressed directly, because List() still gives the list of stage 1 here, while the new
    // timeline begins at stage 0.
    Game().content.timeLines.timeLines[0].stages[0].dailyQuests[1].type = QuestType::ProduceFood;
    Tap("TakeRewardButton");
    Fire<SwitchToNextTimelineSignal>();
    WaitForMenu();
    Fire<FoodProducedSignal>();
    EXPECT_EQ(Save().currentQuestId, 1);
    // One signal, counted once: the pending start has neither doubled nor reset it.
    EXPECT_EQ(Save().currentQuestProgress, 1);

    Save().currentQuestProgress = Done;
    Fire<FoodProducedSignal>();
    Tap("NewTimeLineInfo/NextButton");
    Wait(1);
    Tap("TakeRewardButton");
    // Without this the reset below would not fall into the second before the next start, and the
    // test would prove nothing.
    ASSERT_EQ(Save().currentQuestId, 2);
    Fire<ResetProgressSignal>();
    WaitForMenu();
    EXPECT_EQ(StoredSave().currentQuestId, -1);
    EXPECT_FALSE(IsPanelShown());
}

TEST_F(Quests, AFinishedChainStartsAgainOnALaterDate) {
    StartOnQuest(0, 0, 1);
    const int count = static_cast<int>(List().size());
    // The last quest of the list; taking its reward moves the id to `count`, which stands for a
    // finished chain.
    Save().currentQuestId = count - 1;
    Save().currentQuestProgress = Done;
    Game().questsService.CheckQuests();
    Tap("TakeRewardButton");
    Wait(2);
    EXPECT_FALSE(IsPanelShown());

    // The clock starts on 5 January at noon, so a month and a year later are on the 5th too.
    struct Case {
        // When the chain was last picked, how far the clock then moves, and the quest expected:
        // `count` if the chain stays finished, 0 if it starts again.
        std::int64_t picked;
        int daysLater;
        int quest;
    };
    // Noon less half a day plus 1 is just past midnight, so still the same date. 31 and 365 days
    // later would look like the same day if only the day of the month, or the day and month, were
    // compared.
    for (const Case& c : {Case{options.clock, 0, count},
                          {options.clock - Day / 2 + 1, 0, count},
                          {options.clock, 1, 0},
                          {options.clock, 31, 0},
                          {options.clock, 365, 0},
                          {0, 0, 0}}) {
        Save().currentQuestId = count;
        Save().lastQuestPickedTime = c.picked;
        Player().GetDevice().SetLocalTime(options.clock + c.daysLater * Day);
        Game().questsService.CheckQuests();
        EXPECT_EQ(Save().currentQuestId, c.quest) << c.picked << " and " << c.daysLater << " days later";
    }
}

TEST_F(Quests, TheNextQuestOfADateThatTheClockWasSetBackFromKeepsThatDate) {
    StartOnQuest(0, Done, 1);
    const std::int64_t tomorrow = options.clock + Day;
    // As if a quest had been picked tomorrow and the clock then set back a day.
    Save().lastQuestPickedTime = tomorrow;
    Tap("TakeRewardButton");
    Wait(2);
    EXPECT_EQ(Save().currentQuestId, 1);
    // Today's date must not replace the later one, or tomorrow would pass for a new day.
    EXPECT_EQ(StoredSave().lastQuestPickedTime, tomorrow);

    Player().GetDevice().SetLocalTime(tomorrow);
    Player().Restart();
    WaitForMenu();
    EXPECT_EQ(Save().currentQuestId, 1);
}

TEST_F(Quests, BothResetsEndTheQuestAndItsHint) {
    StartOnQuest(0, Done);
    // The first round resets with the quest complete and its hint due, the second with one of five
    // done. Each round sets up its battles and quest anew, because the reset before it cleared
    // them.
    for (const bool newGamePlus : {false, true}) {
        Save().stageTry = SharedData::BattlesBeforeFirstQuest;
        Save().currentQuestId = 0;
        Activate(QuestType::ProduceFood, newGamePlus ? 5 : 1);
        Fire<FoodProducedSignal>();
        if (newGamePlus)
            Fire<GameCompleteResetProgressSignal>();
        else
            Fire<ResetProgressSignal>();
        WaitForMenu();
        // Comes after the reset, so a quest that was still listening would count it.
        Fire<FoodProducedSignal>();
        EXPECT_EQ(Save().currentQuestProgress, 0);
        EXPECT_FALSE(IsPanelShown());
        EXPECT_FALSE(Game().hintService.CurrentHintId());
    }
}

} // namespace
