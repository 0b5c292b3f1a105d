/*
 * Passes shake signals on to the camera between `Init` and `Dispose`, dropping those that are
 * disabled or too weak.
 */
#include "game/battle/camera_shake/CameraShakeService.h"

#include "engine/base/SignalBus.h"
#include "engine/scene/Camera.h"
#include "game/signals/EffectSignals.h"

void CameraShakeService::Init() {
    _subscription = _signalBus.Subscribe<CameraShakeSignal>(
        [this](const CameraShakeSignal& signal) { Shake(signal.ShakeSettings); });
}

void CameraShakeService::Shake(const CameraShakeSettings& settings) {
    // A request exactly as strong as the running shake still gets through.
    if (!settings.enableShake || (_camera.IsShaking() && settings.amplitude < _camera.ShakeAmplitude()))
        return;
    _camera.Shake(settings.duration, settings.amplitude, settings.frequency,
                  settings.useUnscaledTime ? TimeBase::Real : TimeBase::Game);
}
