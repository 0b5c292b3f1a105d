#pragma once

#include "engine/base/FrameClock.h"
#include "engine/base/Math.h"
#include "engine/base/Weak.h"

/// The orthographic camera that looks at the origin of the world, and its shake.
class Camera : public Watchable {
public:
    explicit Camera(const FrameClock& clock) : _clock(clock) {}

    /// Half the visible height, in world units.
    float Size() const { return _size; }
    void SetSize(float halfHeight) { _size = halfHeight; }

    /// Replaces the running shake. The amplitude is in world units, the frequency in swings per second.
    void Shake(float seconds, float amplitude, float frequency, TimeBase timeBase);
    bool IsShaking() const;
    /// The amplitude that the last shake was started with.
    float ShakeAmplitude() const { return _amplitude; }
    /// Where the camera looks now; the origin unless it shakes.
    Vec2 Position() const;

private:
    const FrameClock& _clock;
    float _size = 5;
    TimeBase _timeBase = TimeBase::Game;
    double _shakeStart = 0;
    float _shakeSeconds = 0;
    float _amplitude = 0;
    float _frequency = 0;
};
