/*
 * Plays a tree of motions by seeking. A motion is given a time, picks the loop and the place in
 * it, and hands its reached parts the time since their own start; a single step turns that time
 * into eased progress. `_timeShown` and `_loopShown` remember the last seek, which is how repeats
 * are skipped and a change of loop is noticed.
 */
#include "engine/tweens/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Sums of frame lengths and of step lengths miss each other by a hair.
constexpr double Tolerance = 1e-6;

Motion::Motion(float seconds, Ease ease, Begin begin)
    : _loopSeconds(std::max(seconds, 0.0f)), _ease(ease), _begin(std::move(begin)) {}

Motion& Motion::Append(Motion motion) {
    motion._start = _loopSeconds;
    _loopSeconds += motion.Duration();
    _parts.push_back(std::move(motion));
    return *this;
}

Motion& Motion::Insert(float at, Motion motion) {
    motion._start = at;
    _loopSeconds = std::max(_loopSeconds, at + motion.Duration());
    // Keeps the parts sorted by start; among equal starts the one inserted first is also applied
    // first.
    const auto later = std::ranges::upper_bound(_parts, motion._start, {}, &Motion::_start);
    _parts.insert(later, std::move(motion));
    return *this;
}

Motion Motion::Loop(int count, LoopType type) const {
    Motion looped = *this;
    looped._loops = count;
    looped._loopType = type;
    return looped;
}

Motion Motion::Delayed(float seconds) const {
    return Sequence(Interval(seconds), *this);
}

Motion Motion::OnComplete(std::function<void()> action) const {
    return Sequence(*this, Callback(std::move(action)));
}

double Motion::Duration() const {
    return _loops == Forever ? std::numeric_limits<double>::infinity() : _loopSeconds * _loops;
}

void Motion::Seek(double time, const std::function<bool()>& alive) {
    const double duration = Duration();
    const bool finished = time + Tolerance >= duration;
    time = finished ? duration : std::max(time, 0.0);
    // A callback lasts 0 seconds, so a later seek clamps to 0 again and stops here instead of
    // calling it twice.
    if (time == _timeShown)
        return;
    _timeShown = time;

    if (_loops == 1 || _loopSeconds == 0) {
        SeekWithinLoop(time, 0, alive);
        return;
    }
    // With three loops of 0.5 s, time 1.2 is loop 2 at 0.2 s. The end is shown as loop 2 at 0.5 s,
    // not as loop 3 at 0.
    const double loop = finished ? _loops - 1 : std::floor(time / _loopSeconds);
    const double within = finished ? _loopSeconds : time - loop * _loopSeconds;
    if (loop != _loopShown && _loopType == LoopType::Restart) {
        // Finishes the old loop first, so that steps and callbacks near its end still run before
        // the parts are rewound.
        SeekWithinLoop(_loopSeconds, _loopShown, alive);
        for (Motion& part : _parts)
            part.Rewind();
    }
    _loopShown = loop;
    const bool backwards = _loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    SeekWithinLoop(backwards ? _loopSeconds - within : within, loop, alive);
}

void Motion::SeekWithinLoop(double time, double loop, const std::function<bool()>& alive) {
    if (_begin && alive()) {
        // Rewind leaves `_apply` alone, so repeated loops begin from the start values read the
        // first time.
        if (!_apply)
            _apply = _begin();
        const float progress = _loopSeconds > 0 ? Eased(_ease, static_cast<float>(time / _loopSeconds)) : 1;
        _apply(_loopType == LoopType::Incremental ? static_cast<float>(loop) + progress : progress);
    }
    for (Motion& part : _parts) {
        // A part once reached is still sought when a yoyo runs back past its start, which returns
        // it to progress 0.
        const bool reached = time + Tolerance >= part._start || part._timeShown >= 0;
        if (reached && alive())
            part.Seek(time - part._start, alive);
    }
}

void Motion::Rewind() {
    _timeShown = -1;
    _loopShown = 0;
    for (Motion& part : _parts)
        part.Rewind();
}

Motion Interval(float seconds) {
    return Motion(seconds, Ease::Linear, nullptr);
}

Motion Callback(std::function<void()> action) {
    return Progress(0, Ease::Linear, [action = std::move(action)](float) { action(); });
}

Motion Progress(float seconds, Ease ease, Motion::Apply apply) {
    return Motion(seconds, ease, [apply = std::move(apply)] { return apply; });
}
