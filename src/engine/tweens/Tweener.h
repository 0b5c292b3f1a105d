#pragma once

#include "engine/base/FrameClock.h"
#include "engine/base/Weak.h"
#include "engine/tweens/Motion.h"

#include <memory>

inline constexpr TimeBase GameTime = TimeBase::Game;
inline constexpr TimeBase RealTime = TimeBase::Real;

/// A handle to a playing motion. Dropping it changes nothing, and an empty or finished one ignores every call.
class Tween {
public:
    /// Stops where it is, without completing.
    void Kill();
    void Pause();
    void Resume();
    /// True until it has finished or was killed, also while paused.
    bool IsActive() const;

private:
    friend class Tweener;
    struct State;

    std::weak_ptr<State> _state;
};

/// Plays motions, in the order they were started, from the frame after their start. A tween dies with its target.
class Tweener {
public:
    explicit Tweener(const FrameClock& clock) : _clock(clock) {}
    Tweener(const Tweener&) = delete;

    /// Whatever the motion touches must live as long as the target.
    Tween Play(const Watchable& target, TimeBase timeBase, Motion motion);
    void Kill(const Watchable& target);

    /// Once per frame.
    void Advance();
    int ActiveCount() const;

private:
    const FrameClock& _clock;
    std::vector<std::shared_ptr<Tween::State>> _tweens;
};
