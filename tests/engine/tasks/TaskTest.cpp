/*
 * Runs coroutines in a TaskScope and steps the scene so that the scheduler resumes them. What a
 * routine manages to note shows whether it went on, and the scheduler's counts show whether it is
 * still waiting or has failed. Ending a scope, a throwing condition and a throwing inner task must
 * each stop the right routine.
 */
#include "tests/engine/scene/SceneTest.h"

using testing::ElementsAre;

class Tasks : public SceneTest {
protected:
    Task Note(std::string note, Wait first, Wait second) {
        co_await first;
        co_await second;
        notes.push_back(note);
    }

    Task Do(std::function<void()> action) {
        co_await NextFrame();
        action();
    }

    // The parameter is taken by value because a reference could dangle once the routine suspends.
    // The owned integer lives in the routine's frame and is freed only when that frame is, even if
    // the routine never goes on.
    Task DoThenNote(std::function<void()> action) {
        const auto owned = std::make_unique<int>();
        Task step = Do(action);
        co_await step;
        notes.push_back("went on");
    }

    Task DoThenAwait(std::function<void()> action, std::function<bool()> condition) {
        action();
        co_await WaitUntil(condition);
        notes.push_back("went on");
    }

    std::unique_ptr<TaskScope> scope = std::make_unique<TaskScope>(runtime.scheduler);
};

TEST_F(Tasks, WaitsDueTogetherResumeInTheOrderTheyBegan) {
    // Both are due at frame 30, but this one's second wait begins at frame 20 and the other's at
    // frame 10.
    scope->Start(Note("began last", Frames(20), Frames(10)));
    scope->Start(Note("began first", Frames(10), Frames(20)));
    Run(0.5);
    EXPECT_THAT(notes, ElementsAre("began first", "began last"));
}

TEST_F(Tasks, OnlyGameWaitsFollowTheTimeScale) {
    scope->After(GameSeconds(3), [&] { notes.push_back("game"); });
    scope->After(RealSeconds(1), [&] { notes.push_back("real"); });
    runtime.clock.SetTimeScale(0);
    Run(1);
    runtime.clock.SetTimeScale(1.5f);
    // 119 frames at 1.5 make 2.975 game seconds, and the one frame after them reaches 3.
    Run(1.98);
    EXPECT_THAT(notes, ElementsAre("real"));
    Run(0.02);
    EXPECT_THAT(notes, ElementsAre("real", "game"));
    EXPECT_FALSE(scope->IsBusy());
}

TEST_F(Tasks, ARoutineMayCancelOrDestroyItsOwnScope) {
    // Cancel comes first because the scope is used again in the next round, while reset leaves the
    // pointer null.
    for (const auto& end : {std::function([&] { scope->Cancel(); }), std::function([&] { scope.reset(); })}) {
        scope->Start(DoThenNote(end));
        scope->Start(Note("sibling", NextFrame(), NextFrame()));
        Run(1);
        EXPECT_THAT(notes, ElementsAre());
        EXPECT_EQ(runtime.scheduler.WaitingCount(), 0);
    }
}

TEST_F(Tasks, ACancelledRoutineStopsEvenAtAConditionThatHolds) {
    scope->Start(DoThenAwait([&] { scope.reset(); }, [] { return true; }));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Tasks, AConditionThatThrowsEndsItsRoutine) {
    scope->Start(DoThenAwait([] {}, [&] { return runtime.clock.Frame() > 0 ? throw std::runtime_error("") : false; }));
    Run(1);
    EXPECT_EQ(runtime.scheduler.FailureCount(), 1);
    EXPECT_FALSE(scope->IsBusy());
}

TEST_F(Tasks, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    const Subscription log = runtime.log.Written.Subscribe([&](LogLevel, auto text) { notes.emplace_back(text); });
    // The exception passes from Do through the awaiting routine, yet counts as one failure.
    scope->Start(DoThenNote([] { throw std::runtime_error("no luck"); }));
    scope->Start(DoThenNote([] {}));
    Run(1);
    EXPECT_THAT(notes, ElementsAre("A routine failed: no luck", "went on"));
    EXPECT_EQ(runtime.scheduler.FailureCount(), 1);
}
