/*
 * Plays whole levels and checks food, waves, the two bases, clouds, teardown and the art of a new
 * level. Tests change the stage or the save, build the level, and then drive it by signals, direct
 * damage and stepped frames. What is set before `Build` shapes the new level, while some tests
 * change the save afterwards to see the running level follow. Waves and the gain of food wait for
 * `StartGame`, so a test that leaves it out has only the units it spawns.
 */
#include "engine/base/Workers.h"
#include "engine/graphics/DrawList.h"
#include "engine/widgets/Label.h"
#include "game/battle/characters/CustomHealthBar.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/EffectSignals.h"
#include "game/signals/SkillSignals.h"
#include "tests/game/battle/BattleFixture.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

namespace {

class LevelTest : public BattleFixture {
protected:
    // The only wave comes after 1000 s, far beyond any of these tests, so no enemy turns up
    // uninvited unless a test sets waves of its own.
    LevelTest() { Stage().spawnData.spawnWaves = {{.count = 1, .id = Melee, .time = 1000}}; }

    LevelBaseBuilding& PlayerBase() { return level->View().PlayerBase(); }
    std::size_t Enemies() const { return level->ActiveEnemyCharacters().size(); }
};

TEST_F(LevelTest, TheFirstTwoBattlesOfATimeLineStartWithFoodOfTheirOwn) {
    for (LevelStage& stage : content.timeLines.timeLines[0].stages) {
        stage.gainResourcesData.gainStartResourcesFirstTry = 7;
        stage.gainResourcesData.gainStartResourcesSecondTry = 5;
        stage.gainResourcesData.gainStartResources = 2;
    }
    // Stage, earlier tries and expected food. All stages have the same three amounts, so the save
    // alone decides: the second stage gets the plain 2 even on its first try.
    for (const auto& [stage, tries, food] : {std::tuple{0, 0, 7}, {0, 1, 5}, {0, 2, 2}, {1, 0, 2}}) {
        save.timeLinesData[0].playerStageId = stage;
        save.timeLinesData[0].stageTryCount = tries;
        Build();
        EXPECT_EQ(level->MainResourceCount(), food);
    }
}

TEST_F(LevelTest, FoodIsReportedBeforeItIsAddedAndCountsAnUpgradeBoughtInTheMenu) {
    Stage().gainResourcesData = {.gainResourceBaseSpeed = 3, .gainResourcePerUpgradeIncrease = 0.5f};
    Build();
    // Raised after `Build`, so the level must take the upgrade into account later. The speed is 3
    // + 2 * 0.5 = 4 a second, or 0.4 for each step of 0.1 s.
    save.timeLinesData[0].gainResourceUpgradeLevel = 2;
    signalBus.Fire(MeatRewardAddSignal{10});
    std::vector<std::pair<float, int>> reports;
    const Subscription feed =
        level->OnResourceFillChanged.Subscribe([&](float fill, int food) { reports.emplace_back(fill, food); });
    // Nothing fills before the start, so this second must leave no report.
    Run(1);
    level->StartGame();
    for (int i = 0; i < 4; ++i)
        scene.Step(0.1);
    const auto report = [](float fill, int food) { return Pair(FloatNear(fill, 1e-4f), food); };
    // The third report shows 1.2 with the old count of 10, as the food is added after it. The fill
    // then starts again from 0 and the surplus of 0.2 is dropped, so the fourth is 0.4 and not
    // 0.6.
    EXPECT_THAT(reports, ElementsAre(report(0.4f, 10), report(0.8f, 10), report(1.2f, 10), report(0.4f, 11)));
}

TEST_F(LevelTest, SpawnsAreLimitedByFoodAndNotByThePool) {
    EditUnit(Melee, [](Character& unit) { unit.spawnCost = 2; });
    Stage().gainResourcesData.gainStartResourcesFirstTry = 14;
    const auto& heard = Record<PlaySoundSignal>();
    // At a cost of 2, the 14 food pay for seven units. The game isn't started, so no food is
    // gained in between, and the eighth is refused with a sound.
    for (int i = 0; i < 8; ++i)
        Spawn(Melee, false);
    EXPECT_EQ(level->ActivePlayerCharacters().size(), 7u);
    EXPECT_EQ(level->MainResourceCount(), 0);
    EXPECT_EQ(heard.back().SoundType, SoundType::BlockedButtonClick);
}

TEST_F(LevelTest, WavesComeOnGameTimeOneUnitPerFrame) {
    Stage().spawnData.spawnWaves = {{3, Melee, 2}, {1, Ranged, 5}, {1, Melee, 5}};
    Build();
    level->StartGame();
    EXPECT_NEAR(RunUntil([&] { return Enemies() == 1; }), 2, 0.02);
    // The second and third unit of the wave follow one frame apart, two frames after the first.
    EXPECT_NEAR(RunUntil([&] { return Enemies() == 3; }), 2 * FrameSeconds, 1e-6);
    sharedData.SetPaused(true);
    Run(10);
    sharedData.SetPaused(false);
    sharedData.SetSpeedBoostTimeScale(0.5f);
    // The ten paused seconds don't count. About 3 s of game time remain until the waves at 5 s,
    // and the boost of 0.5 runs the game 1.5 times as fast, which makes 2 real seconds.
    EXPECT_NEAR(RunUntil([&] { return Enemies() == 5; }), 2, 0.05);
}

TEST_F(LevelTest, AFallenBaseClearsTheLaneWithoutKillsOrCoinsAndEndsAllSpawning) {
    Stage().spawnData.spawnWaves = {{50, Melee, 0.1f}, {1, Melee, 1}};
    const auto& deaths = Record<OnCharacterDeathSignal>();
    const auto& falls = Record<BaseDestroySignal>();
    Spawn(Melee, false);
    level->StartGame();
    // One unit comes per frame, so 47 of this wave and all of the next are still due when the base
    // falls.
    RunUntil([&] { return Enemies() == 3; });
    level->EnemyBaseBuilding().ApplyDamage(1000);
    // The second blow hits a base that has already fallen and must not report another fall.
    level->EnemyBaseBuilding().ApplyDamage(1000);
    signalBus.Fire(SpawnCharacterSignal{content.characters.GetCharacterData(Melee, 0)});
    Run(3);

    ASSERT_EQ(falls.size(), 1u);
    EXPECT_FALSE(falls[0].IsPlayerBase);
    // Three enemies and one unit of the player are removed. Each reports its death, yet none
    // counts as a kill or drops coins.
    EXPECT_EQ(deaths.size(), 4u);
    EXPECT_EQ(Enemies() + level->ActivePlayerCharacters().size(), 0u);
    EXPECT_EQ(sharedData.EnemiesKilled, 0);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 0);
}

TEST_F(LevelTest, TheLastCoinLandsBeforeTheFallIsOverAlsoUnderTheSpeedBoost) {
    Stage().stageBase.baseEnemyHealth = 20;
    sharedData.SetSpeedBoostTimeScale(0.5f);
    const auto& falls = Record<BaseDestroySignal>();
    Spawn(Ranged, false);
    RunUntil([&] { return !falls.empty(); });
    // The delay is in game time, so under the boost it lasts 1.5 times shorter in real seconds.
    // The base has 20 health and falls to a single shot, whose coin must land within that time.
    Run(falls[0].Delay / 1.5);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 1);
}

TEST_F(LevelTest, TheBaseHealsByTheCardEquippedAtTheStartAndAnUpgradeLeavesTheHealAlone) {
    Stage().stageBase.playerHealthPerLevel = 1000;
    Build();
    // The heal is a share of the 1000 health from before the upgrade. The card is equipped after
    // `Build` but before `StartGame`, which is when it counts.
    const float heal = 1000 * Equip(CardType::BaseRepair);
    save.timeLinesData[0].stageBaseLevel = 1;
    signalBus.Fire<BaseHealthUpgradeSignal>();
    const auto& effects = Record<ShowVFXSignal>();
    level->StartGame();
    Run(1.5);
    // A base at full health shows no healing effect.
    EXPECT_TRUE(effects.empty());

    PlayerBase().ApplyDamage(500);
    level->EnemyBaseBuilding().ApplyDamage(500.5f);
    Run(2);
    EXPECT_GT(heal, 0);
    // The upgrade made it 2000 health, the damage leaves 1500, and two heals follow within the 2
    // s.
    EXPECT_FLOAT_EQ(PlayerBase().Health(), 1500 + 2 * heal);
    EXPECT_EQ(effects.size(), 2u);
    // The enemy base has 499.5 left, which is shown as 500.
    EXPECT_EQ(Nodes("HealthLabel")[1]->Find<Label>()->Text(), "500");
}

TEST_F(LevelTest, TheBasesBarsWarnInTheLastQuarterAlsoAfterAnUpgrade) {
    StageBase& bases = Stage().stageBase;
    bases.basePlayerHealth = bases.playerHealthPerLevel = 400;
    bases.playerLowHealthValue = bases.playerLowHealthPerLevel = 100;
    bases.baseEnemyHealth = 800;
    bases.enemyLowHealthValue = 200;
    Build();
    // Four upgrades give 400 + 4 * 400 = 2000 health and a threshold of 100 + 4 * 100 = 500, still
    // a quarter. The bar is therefore tried at 520 and 480, and the enemy's, with 200 of 800, at
    // 208 and 192.
    save.timeLinesData[0].stageBaseLevel = 4;
    signalBus.Fire<BaseHealthUpgradeSignal>();
    for (LevelBaseBuilding* base : {&PlayerBase(), &level->EnemyBaseBuilding()}) {
        const std::vector<Node*> bars = Nodes("HealthBar");
        // Both bases have a bar of the same name, so the right one is found by the node that it
        // lies within.
        const auto own = std::ranges::find_if(bars, [&](const Node* bar) { return bar->IsWithin(base->GetNode()); });
        ASSERT_NE(own, bars.end());
        const auto& bar = *(*own)->Find<CustomHealthBar>();
        const float full = base->StartHealth();
        const auto settledColor = [&](float share) {
            base->ApplyDamage(base->Health() - full * share);
            Run(0.6);
            return bar.Style().backColor;
        };
        const Color normal = settledColor(0.26f);
        EXPECT_NE(settledColor(0.24f), normal) << full;
    }
}

TEST_F(LevelTest, ALevelTornDownInTheThickOfAFightLeavesNothingBehind) {
    // Enough poison to kill the dummy later, a shot in the air and a hundred enemies ordered: all
    // of it is still pending when the level goes.
    PlaceDummy(true, 2).AddStatusEffect(StatusEffectType::Poison, 500, 0, 5);
    Place(Ranged, false, 0);
    level->StartGame();
    level->SpawnEnemy(Melee, 100);
    RunUntil([&] { return !Nodes("Bullet").empty(); });
    const auto& deaths = Record<OnCharacterDeathSignal>();
    level.reset();
    // Long enough for anything left over to strike, and so to show up as a death or a running
    // tween.
    Run(5);
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(Nodes("Level", false).empty());
    EXPECT_EQ(runtime.tweener.ActiveCount(), 0);
}

TEST_F(LevelTest, CloudsMakeWayForASkillAndDriftOnFromWhereTheyWere) {
    Build();
    Run(5);
    const Node& cloud = *Nodes("Sky")[0]->Children()[1];
    const float x = cloud.Position().x;
    // The first skill ends after 0.3 s, and the second begins only 0.05 s into the clouds' return.
    // The place to return to must therefore be the one from before the first skill, and not where
    // the clouds happened to be.
    for (const double seconds : {0.3, 2.0}) {
        signalBus.Fire<UseSkillSignal>();
        Run(seconds);
        signalBus.Fire<EndSkillSignal>();
        Run(0.05);
    }
    EXPECT_GT(std::abs(cloud.Position().x), 10);
    Run(0.67);
    EXPECT_NEAR(cloud.Position().x, x, 0.03);
    // Back in place, the cloud must drift again and not stay fixed at `x`.
    Run(3);
    EXPECT_GT(std::abs(cloud.Position().x - x), 0.05);
}

TEST_F(LevelTest, AnEvolutionFacingALaterEnemyFindsAllTheNewLevelsArtReadyForItsFirstFrame) {
    Workers workers(1);
    DrawList list;
    list.Images().UseWorkers(workers);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            scene.Step(FrameSeconds);
            list.Clear();
            list.Add(scene, {0, 0, 540, 960});
        }
    };
    LevelTimeLineSaveData& progress = sharedData.CurrentTimeLineSaveData();
    progress.playerStageId = 1;
    progress.enemyStageId = 3;
    Build();
    // Drawing orders images and the wait lets the workers finish them, so later rounds can order
    // what the earlier ones led to.
    for (int round = 0; round < 3; ++round) {
        frames(300);
        ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    }
    frames(1);
    // What the new level orders from the workers cannot arrive in its first frame.
    std::promise<void> go;
    // The one worker is held by this job until `set_value`, so anything ordered meanwhile stays in
    // its queue.
    workers.Run([held = go.get_future()] { held.wait(); });
    const int before = list.Images().Rasterisations();

    // An evolution takes the player one stage on, from 1 to 2, and sets the enemy back from 3 to
    // 0.
    ++progress.playerStageId;
    progress.enemyStageId = 0;
    Build();
    frames(1);
    EXPECT_EQ(list.Images().Rasterisations(), before);
    go.set_value();
}

TEST_F(LevelTest, EveryStageCanBeFoughtToItsEndByAllItsUnits) {
    const auto& falls = Record<BaseDestroySignal>();
    for (int stageId = 0; stageId < content.timeLines.GlobalStageCount(); ++stageId) {
        // Stages are numbered across all time lines: the quotient picks the time line and the
        // remainder the stage within it, for both sides.
        save.currentTimeLineId = stageId / SharedData::StagesPerTimeLine;
        auto& progress = sharedData.CurrentTimeLineSaveData();
        progress.playerStageId = progress.enemyStageId = stageId % SharedData::StagesPerTimeLine;
        Build();
        // Pays for the player's units, whose costs vary from stage to stage.
        signalBus.Fire(MeatRewardAddSignal{10000});
        for (const int id : sharedData.CurStage().characters)
            for (int i = 0; i < 10; ++i)
                Spawn(id, i == 0);
        // The record spans all the levels and each adds one fall, so stage 0 waits for the first
        // and stage 4 for the fifth. A fight that takes over a minute throws.
        RunUntil([&] { return std::ssize(falls) > stageId; });
        EXPECT_FALSE(falls.back().IsPlayerBase);
    }
}

} // namespace
