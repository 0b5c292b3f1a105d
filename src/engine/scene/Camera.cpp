/*
 * Works out the shake from the clock on demand: Shake stores its start and settings, and the other
 * methods compare them with the time now. Both times must come from the same time base, so that is
 * stored too.
 */
#include "engine/scene/Camera.h"

#include <numbers>

void Camera::Shake(float seconds, float amplitude, float frequency, TimeBase timeBase) {
    _timeBase = timeBase;
    _shakeStart = _clock.Now(timeBase);
    _shakeSeconds = seconds;
    _amplitude = amplitude;
    _frequency = frequency;
}

bool Camera::IsShaking() const {
    return _clock.Now(_timeBase) - _shakeStart < _shakeSeconds;
}

Vec2 Camera::Position() const {
    if (!IsShaking())
        return Vec2{0};
    const auto elapsed = static_cast<float>(_clock.Now(_timeBase) - _shakeStart);
    // One swing is half a sine wave, hence pi without the 2: at frequency 10 it lasts 0.1 seconds.
    const float phase = std::numbers::pi_v<float> * _frequency * elapsed;
    // The axes swing at unrelated rates, so that the path does not repeat.
    return Vec2{std::sin(phase), std::sin(phase * 1.37f)} * _amplitude * (1 - elapsed / _shakeSeconds);
}
