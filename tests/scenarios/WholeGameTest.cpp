/*
 * Lets the autoplayer play real games from a new save and checks their pace, from the first
 * battles to the end and the restart after it. Each seed is a game of its own, and the bounds are
 * ranges because battles and minutes differ between seeds. A second suite does the opposite: it
 * starts a battle at a given stage, does nothing, and expects the player's base to fall.
 */
#include "game/signals/BattleSignals.h"
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/endurance/Endurance.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Both ends are allowed: Between(3, 5) accepts 3, 4 and 5.
auto Between(double lowest, double highest) {
    return AllOf(Ge(lowest), Le(highest));
}

class WholeGame : public Scenario, public testing::WithParamInterface<int> {
protected:
    // The seed has to be in the options before StartNew creates the game from them.
    void SetUp() override { options.seed = GetParam(); }
};

TEST_P(WholeGame, TheFirstBattlesKeepPaceWithTheLessons) {
    StartNew();
    // A reference, not a copy: the checks below read what the autoplayer has changed in the
    // meantime.
    const LevelTimeLineSaveData& timeLine = Game().sharedData.CurrentTimeLineSaveData();
    AutoplayTally played;
    // Each call to Autoplay reports only its own stretch, so the battles and minutes are added up
    // here.
    const auto play = [&](AutoplayGoal goal) {
        const AutoplayTally tally = Autoplay(Player(), goal).total;
        played.battles += tally.battles;
        played.minutes += tally.minutes;
    };

    play(AutoplayGoal::Battles(1));
    EXPECT_GE(timeLine.gainResourceUpgradeLevel, 1);
    // The limit of 10 ends a run in which the second unit is never bought; the range below then
    // fails instead of the loop going on.
    while (timeLine.openedCharacters.size() < 2 && played.battles < 10)
        play(AutoplayGoal::Battles(1));
    EXPECT_THAT(played.battles, Between(3, 5)) << "battles to the second unit";
    play(AutoplayGoal::Stage(1));
    EXPECT_THAT(played.battles, Between(6, 10)) << "battles to the first evolution";
    EXPECT_LE(played.minutes, 15);
}

TEST_P(WholeGame, ANewPlayerWinsOneOfTheFirstThreeBattles) {
    StartNew();
    EXPECT_GE(Autoplay(Player(), AutoplayGoal::Battles(3)).total.wins, 1);
}

TEST_P(WholeGame, IsPlayedToTheEndAndIntoNewGamePlus) {
    if (IsSanitized)
        GTEST_SKIP() << "Hours of play take too long under the sanitizers";
    StartNew();
    std::map<int, int> questsDone;
    std::ptrdiff_t announced = 0;
    const Subscription battleEnds = Game().signalBus.Subscribe<BaseDestroySignal>([&] {
        // Each battle of a stage overwrites the entry, so what remains is the quest reached at the
        // stage's last battle.
        questsDone[Save().globalStage] = Save().currentQuestId;
        const auto items = std::ranges::count(Save().cardsData, true, &CardSaveData::isOpened) +
                           std::ranges::count(Save().skillsData, true, &SkillsData::isNewItemScreenShowed);
        // The exchange stores the new total and returns the previous one. Going from 3 items to 4
        // passes, going from 3 to 5 in one battle fails.
        EXPECT_LE(items - std::exchange(announced, items), 1) << "one popup cannot announce two items";
    });
    const AutoplayReport report = Autoplay(Player(), AutoplayGoal::Complete());

    EXPECT_THAT(report.total.battles, Between(200, 400));
    EXPECT_THAT(report.total.minutes, Between(3 * 60, 6 * 60));
    EXPECT_EQ(std::ssize(report.stages), Game().content.timeLines.GlobalStageCount());
    for (const auto& [stage, tally] : report.stages) {
        EXPECT_LE(tally.battles, 25) << "stage " << stage;
        // Fewer wins than battles means that no stage is won without a setback.
        EXPECT_LT(tally.wins, tally.battles) << "stage " << stage;
    }
    // The first timeline's quests serve all four, and only the last of each list needs an ad.
    for (int stage = 0; const LevelStage& record : Game().content.timeLines.timeLines[0].stages) {
        // With four quests in the list the id must have come to 3, the index of the last one.
        EXPECT_EQ(questsDone[stage], std::ssize(record.dailyQuests) - 1) << "stage " << stage;
        ++stage;
    }
    EXPECT_GE(std::ranges::count(Save().skillsData, true, &SkillsData::isPurchased), 4);
    EXPECT_GE(std::ranges::count(Save().cardsData, true, &CardSaveData::isPurchased), 3);
    EXPECT_EQ(Save().rewardedWatchedCount, 0);

    Tap("GameComplete/NextButton");
    Tap("TabBattle");
    Tap("EndGameResetButton");
    Tap("EndGameReset/ResetButton");
    WaitForMenu();
    EXPECT_TRUE(StoredSave().isGamePlusStarted);
    EXPECT_EQ(Save().globalStage, 0);
    // Reaching the next stage shows that the reset save can be played, not just that its fields
    // look right.
    Autoplay(Player(), AutoplayGoal::Stage(1));
}

// Range leaves out its end: seeds 1 to 5, or seed 1 alone under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Seed, WholeGame, testing::Range(1, IsSanitized ? 2 : 6), testing::PrintToStringParamName());

class IdlePlayer : public Scenario, public testing::WithParamInterface<int> {};

TEST_P(IdlePlayer, LosesEvenWithAStrongBaseThatMendsItself) {
    const Content content = Content::Load(ASSETS_DIR);
    const CardsData& repair = content.cards.GetCardData(CardType::BaseRepair);
    Start([&](SaveData& save) {
        SetStage(save, GetParam());
        // Comes after SetStage, which decides the current timeline whose base is raised.
        save.timeLinesData[save.currentTimeLineId].stageBaseLevel = 40;
        save.cardsData[repair.intId].isPurchased = true;
        save.cardsData[repair.intId].level = repair.maxLevel;
        save.cardSlotsData[0].cardType = repair.cardType;
    });
    bool hasLost = false;
    // The flag stays false if the enemy's base is the one to fall, and the wait below then runs
    // out and fails.
    const Subscription fall = Game().signalBus.Subscribe<BaseDestroySignal>(
        [&](const BaseDestroySignal& signal) { hasLost = signal.IsPlayerBase; });
    StartBattle();
    EXPECT_TRUE(Player().WaitUntil([&] { return hasLost; }, 120));
}

// A step of 23 leaves only stages 0 and 23, the first and the last; otherwise all 24 are played.
INSTANTIATE_TEST_SUITE_P(Stage, IdlePlayer, testing::Range(0, 24, IsSanitized ? 23 : 1),
                         testing::PrintToStringParamName());

} // namespace
