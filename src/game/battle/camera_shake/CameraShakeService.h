#pragma once

#include "engine/base/Subscription.h"
#include "game/content/CameraShakeSettings.h"

class Camera;
class SignalBus;

/// Shakes the camera on request. A weaker request never cuts a stronger shake short.
class CameraShakeService {
public:
    CameraShakeService(Camera& camera, SignalBus& signalBus) : _camera(camera), _signalBus(signalBus) {}

    void Init();
    void Dispose() { _subscription.Reset(); }
    void Shake(const CameraShakeSettings& settings);

private:
    Camera& _camera;
    SignalBus& _signalBus;
    Subscription _subscription;
};
