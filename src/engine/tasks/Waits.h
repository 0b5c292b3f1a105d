#pragma once

#include "engine/base/FrameClock.h"
#include "engine/tasks/Task.h"

#include <functional>

/// What a task awaits: `co_await GameSeconds(0.5f);`. A wait that has begun lasts until the next frame at least.
struct [[nodiscard]] Wait {
    TimeBase timeBase = TimeBase::Real;
    float seconds = 0;
    int frames = 1;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
};

inline Wait Seconds(TimeBase timeBase, float seconds) {
    return {timeBase, seconds};
}

/// Stands still in a pause and shortens with the game's speed.
inline Wait GameSeconds(float seconds) {
    return {TimeBase::Game, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {TimeBase::Real, seconds};
}

inline Wait Frames(int count) {
    return {.frames = count};
}

inline Wait NextFrame() {
    return Frames(1);
}

/// Goes on at once if the condition holds, and otherwise asks it again every frame.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};
