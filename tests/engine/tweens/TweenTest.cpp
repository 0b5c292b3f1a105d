/*
 * Plays motions on one node and compares its position, or the callbacks heard, after a given time.
 * The cases share that node, so each must first undo what the last one left.
 */
#include "engine/scene/NodeMotions.h"
#include "tests/engine/scene/SceneTest.h"

class Tweens : public SceneTest {
protected:
    Motion Slide(float x, float seconds) { return MoveXTo(node, x, seconds, Ease::Linear); }

    // The scene belongs to the base class, so it exists before this reference is bound.
    Node& node = scene.World().AddChild("Mover");
};

TEST_F(Tweens, MotionsStandWhereTheyShould) {
    using enum Motion::LoopType;
    // Restart: 2.25 seconds are 0.25 into the second lap of 2, hence 2.5. Yoyo: the fourth lap
    // runs backwards, so 10 - 2.5 = 7.5. Incremental: two laps add 20, and half of the third adds
    // 5.
    const struct {
        const char* name;
        Motion motion;
        double seconds;
        Vec2 expected;
    } cases[] = {
        {"a step starts where the last ended", Sequence(Slide(10, 1), Slide(20, 1)), 1.5, {15, 0}},
        {"delay", Slide(10, 1).Delayed(1), 1.5, {5, 0}},
        {"together", Together(Slide(10, 1), MoveYTo(node, 8, 2, Ease::Linear)), 1.5, {10, 6}},
        {"restart", Sequence(Slide(10, 1), Slide(20, 1)).Loop(3), 2.25, {2.5f, 0}},
        {"yoyo", Slide(10, 1).Loop(Motion::Forever, Yoyo), 3.25, {7.5f, 0}},
        {"yoyo ends at the start", Slide(10, 1).Loop(2, Yoyo), 5, {0, 0}},
        {"incremental", Slide(10, 1).Loop(Motion::Forever, Incremental), 2.5, {25, 0}},
        {"top of a jump", JumpTo(node, {4, 0}, 2, 1, 1), 0.5, {2, 2}},
        {"middle of a curve", FollowCurve(node, {{1, 1}, {2, 0}}, 10, 1), 0.5, {1, 1}},
    };
    for (const auto& [name, motion, seconds, expected] : cases) {
        // An endless loop from an earlier case would go on moving the node, so it is killed before
        // the position is reset.
        node.KillTweens();
        node.SetPosition({0, 0});
        node.Play(GameTime, motion);
        Run(seconds);
        EXPECT_LT(glm::distance(node.Position(), expected), 1e-3) << name;
    }
}

TEST_F(Tweens, CallbacksRunOncePerLoopAndCompletionOnce) {
    const Motion lap = Slide(1, 0.1f).OnComplete([&] { notes.push_back("lap"); });
    const Tween tween = node.Play(RealTime, lap.Loop(2).OnComplete([&] { notes.push_back("done"); }));
    Run(0.2);
    EXPECT_THAT(notes, testing::ElementsAre("lap", "lap", "done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, ATweenDiesWithItsTargetEvenInMidStep) {
    // Neither the rest of this sequence nor the other tween on the node may run once the node is
    // destroyed.
    node.Play(GameTime, Sequence(Callback([&] { node.Destroy(); }), Callback([] { FAIL(); })));
    node.Play(GameTime, Callback([] { FAIL(); }));
    Run(1);
    EXPECT_EQ(runtime.tweener.ActiveCount(), 0);
}

TEST_F(Tweens, PausesHoldThem) {
    Tween tween = node.Play(GameTime, Slide(10, 1));
    runtime.clock.SetTimeScale(0);
    Run(1);
    runtime.clock.SetTimeScale(1);
    tween.Pause();
    Run(1);
    tween.Resume();
    // The second at time scale 0 and the paused second count for nothing, so half the slide is
    // done.
    Run(0.5);
    EXPECT_NEAR(node.Position().x, 5, 1e-3);
}
