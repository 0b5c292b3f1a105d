/*
 * Keeps playing motions in a list that owns their state, while handles hold weak pointers to it.
 * Killing only marks a state as ended; Advance seeks the motions that are due and then erases the
 * inactive ones. Marking lets a motion kill tweens, itself included, while the list is being
 * walked.
 */
#include "engine/tweens/Tweener.h"

#include <algorithm>

struct Tween::State {
    Motion motion;
    std::shared_ptr<const bool> targetAlive;
    TimeBase timeBase;
    std::uint64_t startFrame;
    double elapsed = 0;
    bool paused = false;
    bool ended = false;

    bool IsActive() const { return !ended && *targetAlive; }
};

void Tween::Kill() {
    if (const auto state = _state.lock())
        state->ended = true;
}

void Tween::Pause() {
    if (const auto state = _state.lock())
        state->paused = true;
}

void Tween::Resume() {
    if (const auto state = _state.lock())
        state->paused = false;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

Tween Tweener::Play(const Watchable& target, TimeBase timeBase, Motion motion) {
    _tweens.push_back(
        std::make_shared<Tween::State>(Tween::State{std::move(motion), target.AliveFlag(), timeBase, _clock.Frame()}));
    Tween tween;
    tween._state = _tweens.back();
    return tween;
}

void Tweener::Kill(const Watchable& target) {
    const auto targetAlive = target.AliveFlag();
    for (const auto& tween : _tweens)
        if (tween->targetAlive == targetAlive)
            tween->ended = true;
}

void Tweener::Advance() {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // The reference survives a motion that plays another one, since growing the list moves the
        // pointers and not the states.
        Tween::State& tween = *_tweens[i];
        if (!tween.IsActive() || tween.paused || tween.startFrame == _clock.Frame())
            continue;
        tween.elapsed += _clock.Delta(tween.timeBase);
        tween.motion.Seek(tween.elapsed, [&tween] { return tween.IsActive(); });
        // At the end Seek sets the time shown to exactly the duration, so this needs no tolerance.
        // An endless motion has an infinite duration and does not get there.
        if (tween.motion._timeShown >= tween.motion.Duration())
            tween.ended = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

int Tweener::ActiveCount() const {
    return std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsActive(); });
}
