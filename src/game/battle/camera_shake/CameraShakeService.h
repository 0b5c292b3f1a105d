#pragma once

#include "game/content/CameraShakeSettings.h"

class Camera;
class SignalBus;

class CameraShakeService {
public:
    CameraShakeService(Camera&, SignalBus&) {}

    void Init() {}
    void Dispose() {}
    void Shake(const CameraShakeSettings&) {}
};
