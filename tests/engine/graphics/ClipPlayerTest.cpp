/*
 * Checks which frame a clip player shows after a given time, with clips of ten frames a second.
 */
#include "engine/graphics/ClipPlayer.h"

#include "tests/engine/scene/SceneTest.h"

namespace {

class ClipPlayerTest : public SceneTest {
protected:
    ClipHandle clip = std::make_shared<Clip>(Clip{.frameRate = 10, .sequences = {{"walk", 8}, {"attack", 20}}});
    ClipPlayer& player = scene.World().Create<ClipPlayer>("Unit", {}, clip);
};

TEST_F(ClipPlayerTest, RateChangesAndPausesGoOnFromThePresentFrame) {
    player.Play("attack");
    Run(0.5);
    player.SetRateScale(2);
    Run(0.2);
    // 0.5 s at 10 frames a second and 0.2 s at 20 make 5 + 4.
    EXPECT_NEAR(player.Frame(), 9, 1e-3);

    player.Pause();
    Run(1);
    player.Resume();
    Run(0.1);
    // The paused second adds nothing, and 0.1 s adds 2.
    EXPECT_NEAR(player.Frame(), 11, 1e-3);

    // Refused calls leave the attack running to its end.
    EXPECT_FALSE(player.Play("dance"));
    EXPECT_FALSE(player.Play(2));
    Run(1);
    EXPECT_EQ(player.Frame(), 20);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, LoopsOnItsOwnTimeBase) {
    auto& onRealTime = scene.World().Create<ClipPlayer>("Icon", {}, clip, TimeBase::Real);
    for (ClipPlayer* each : {&player, &onRealTime}) {
        each->SetLooping(true);
        each->Play(0, 0.5f);
    }
    runtime.clock.SetTimeScale(0);
    Run(0.5);
    EXPECT_EQ(player.Frame(), 4);
    // Both start halfway, at frame 4; five more make 9, which wraps to 1.
    EXPECT_NEAR(onRealTime.Frame(), 1, 1e-3);
    EXPECT_TRUE(onRealTime.IsPlaying());
}

} // namespace
