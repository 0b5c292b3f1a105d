/*
 * Checks the battle's visual effects and the camera shake, mostly without a level. Effects are
 * started directly on `vfx`, the scene is stepped, and nodes are then counted by name. Counting
 * active nodes shows what is visible, and counting all of them shows how far a pool has grown.
 */
#include "game/battle/camera_shake/CameraShakeService.h"
#include "game/signals/EffectSignals.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using EffectsTest = BattleFixture;

TEST_F(EffectsTest, ACoinCreditsOnlyTheBattleItWasDroppedIn) {
    Build();
    vfx.ShowCoinVFX({0, 0}, 7);
    Build();
    vfx.ShowCoinVFX({0, 0}, 3);
    // The coin is still in flight after 0.5 s. It lands during the pause, and the total is 3 and
    // not 10, as the 7 belonged to the level before.
    Run(0.5);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 0);
    sharedData.SetPaused(true);
    Run(2);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 3);
}

TEST_F(EffectsTest, PoolsGrowOnlyToWhatOverlapsAndRemainsStayUntilTheLevelGoes) {
    vfx.ShowDeathVFX({0, 0}, true);
    // Each round's effects end within the second that follows, so the pool stays at the largest
    // round, 10, and not at the sum of 24.
    for (const int hits : {10, 4, 10}) {
        for (int i = 0; i < hits; ++i)
            vfx.ShowHitVFX({0, 0}, "blunt", 1);
        EXPECT_EQ(std::ssize(Nodes("HitEffect")), hits);
        Run(1);
    }
    EXPECT_EQ(Nodes("HitEffect", false).size(), 10u);
    EXPECT_EQ(Nodes("DeathEffect").size(), 1u);
    vfx.OnLevelUnload();
    EXPECT_TRUE(Nodes("DeathEffect").empty());
}

TEST_F(EffectsTest, AnUnknownHitIsLoggedAndStillEnds) {
    vfx.ShowHitVFX({0, 0}, "nonsense", 1);
    Run(1);
    // The exchange also empties `errors`, without which the fixture's destructor would fail the
    // test.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("nonsense")));
    EXPECT_TRUE(Nodes("HitEffect").empty());
}

TEST_F(EffectsTest, MenuCoinsAppearOneByOneAndEndAtTheCounter) {
    sharedData.SetPaused(true);
    vfx.ShowMenuCoinsVFX(5);
    Run(0.12);
    // Seven frames in, three of the five coins are out. All of it happens during a pause, so these
    // effects run in real time.
    EXPECT_EQ(Nodes("MenuCoinEffect").size(), 3u);
    EXPECT_NEAR(RunUntil([&] { return Nodes("MenuCoinEffect").empty(); }), 1.08, 0.03);
    for (const Node* coin : Nodes("MenuCoinEffect", false))
        EXPECT_EQ(coin->GlobalPosition(), Nodes("Counter")[0]->GlobalPosition());
}

TEST_F(EffectsTest, AWeakerShakeNeverCutsAStrongerOneShort) {
    Camera& camera = scene.GetCamera();
    CameraShakeService shaker(camera, signalBus);
    shaker.Init();
    // Both shakes start in the same frame, and waiting for the end leaves the camera still for the
    // next call. A weaker second shake (0.2 against 0.3) leaves the first one's 1 s, an equally
    // strong one takes over with its 2 s, and a disabled one is ignored even at 0.5.
    const auto shakeSeconds = [&](CameraShakeSettings second) {
        shaker.Shake({true, 1, 0.3f, 20});
        signalBus.Fire(CameraShakeSignal{second});
        return RunUntil([&] { return !camera.IsShaking(); });
    };
    EXPECT_NEAR(shakeSeconds({true, 2, 0.2f, 20}), 1, 0.02);
    EXPECT_NEAR(shakeSeconds({true, 2, 0.3f, 20}), 2, 0.02);
    EXPECT_NEAR(shakeSeconds({false, 2, 0.5f, 20}), 1, 0.02);
}

} // namespace
