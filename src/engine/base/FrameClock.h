#pragma once

#include <algorithm>
#include <cstdint>

/// Game time follows the time scale and stands still in a pause; real time never does.
enum class TimeBase { Game, Real };

/// The two times that everything in a frame reads, in seconds since the start.
class FrameClock {
public:
    /// A stall counts as at most this many real seconds.
    static constexpr double LongestFrame = 0.1;

    void Advance(double realSeconds) {
        _realDelta = std::min(realSeconds, LongestFrame);
        _gameDelta = _realDelta * _timeScale;
        _realTime += _realDelta;
        _gameTime += _gameDelta;
        ++_frame;
    }

    double Now(TimeBase base) const { return base == TimeBase::Game ? _gameTime : _realTime; }
    /// The length of the current frame.
    float Delta(TimeBase base) const { return static_cast<float>(base == TimeBase::Game ? _gameDelta : _realDelta); }
    std::uint64_t Frame() const { return _frame; }

    float TimeScale() const { return _timeScale; }
    /// Takes effect with the next frame.
    void SetTimeScale(float scale) { _timeScale = scale; }

private:
    double _gameTime = 0;
    double _realTime = 0;
    double _gameDelta = 0;
    double _realDelta = 0;
    float _timeScale = 1;
    std::uint64_t _frame = 0;
};
