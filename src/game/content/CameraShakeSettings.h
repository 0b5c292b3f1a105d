#pragma once

class RecordVisitor;

/// One shake of the camera.
struct CameraShakeSettings {
    bool enableShake = false;
    /// Seconds.
    float duration = 0;
    /// World units.
    float amplitude = 0;
    /// Swings per second.
    float frequency = 0;
    bool useUnscaledTime = false;

    void Fields(RecordVisitor& field);
};
