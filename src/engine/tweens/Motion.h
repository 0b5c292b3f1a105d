#pragma once

#include "engine/tweens/Ease.h"

#include <functional>
#include <vector>

/// The description of a change over time: one eased step, or a sequence of motions. It is a plain value that does
/// nothing until it is played (`Node::Play`), and its steps read their start values when they are reached.
///
///     node.Play(RealTime, Sequence(ScaleTo(node, 1.1f, 0.2f), ScaleTo(node, 0, 0.3f, Ease::InQuad)).OnComplete(hide));
class Motion {
public:
    static constexpr int Forever = -1;

    enum class LoopType {
        /// Jumps back to the start.
        Restart,
        /// Plays every other loop backwards.
        Yoyo,
        /// Carries on from where the last loop ended; for single steps only.
        Incremental
    };

    /// Receives the eased progress: 0 at the start, 1 at the end.
    using Apply = std::function<void(float)>;
    /// Called once, when the step is reached, to read the start values.
    using Begin = std::function<Apply()>;

    /// An empty sequence.
    Motion() = default;
    Motion(float seconds, Ease ease, Begin begin);

    /// Adds a motion to the end of this sequence.
    Motion& Append(Motion motion);
    /// Adds a motion that starts at a time of this sequence.
    Motion& Insert(float at, Motion motion);

    /// Plays `count` times in all.
    Motion Loop(int count, LoopType type = LoopType::Restart) const;
    Motion Delayed(float seconds) const;
    /// Calls back at the end, unless the tween is killed before.
    Motion OnComplete(std::function<void()> action) const;

    /// In seconds, with all loops; infinite for an endless motion.
    double Duration() const;

private:
    friend class Tweener;

    /// Shows the state at a time since the start. It stops short once `alive` reads false.
    void Seek(double time, const std::function<bool()>& alive);
    void SeekWithinLoop(double time, double loop, const std::function<bool()>& alive);
    void Rewind();

    double _start = 0;
    double _loopSeconds = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Linear;
    Begin _begin;
    std::vector<Motion> _parts;

    Apply _apply;
    double _loopShown = 0;
    /// Negative until the motion is reached.
    double _timeShown = -1;
};

/// A pause in a sequence.
Motion Interval(float seconds);

/// A call at a point of a sequence.
Motion Callback(std::function<void()> action);

/// Hands the eased progress from 0 to 1 to a function on every frame.
Motion Progress(float seconds, Ease ease, Motion::Apply apply);

/// One after the other.
template <class... Motions>
Motion Sequence(Motions... motions) {
    Motion sequence;
    (sequence.Append(std::move(motions)), ...);
    return sequence;
}

/// All at the same time.
template <class... Motions>
Motion Together(Motions... motions) {
    Motion sequence;
    (sequence.Insert(0, std::move(motions)), ...);
    return sequence;
}
