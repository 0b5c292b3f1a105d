#pragma once

#include "engine/base/RecordVisitor.h"

/// What a `ParticleEmitter` throws out. Distances are in its node's local units, angles in degrees counter-clockwise.
/// Each particle picks its own value from a range, written [lowest, highest].
struct ParticleSettings {
    /// Addresses. A particle shows one of them, with the pivot as its centre.
    std::vector<std::string> pictures;
    /// Emitted at once at the start.
    int count = 0;
    /// Emitted each second, for `duration` seconds or, when that is 0, until the emitter is stopped.
    float rate = 0;
    float duration = 0;

    /// The size of the box around the origin in which particles are born.
    Vec2 area{0};
    Vec2 life{1, 1};
    Vec2 speed{0, 0};
    float direction = 90;
    /// The whole width of the fan around `direction`.
    float spread = 360;
    /// Acceleration downwards.
    float gravity = 0;
    /// How fast the starting speed dies away, per second.
    float drag = 0;
    Vec2 rotation{0, 0};
    /// Per second.
    Vec2 spin{0, 0};
    /// Turns a picture that points right the way it was thrown, on top of `rotation`.
    bool aligned = false;
    Vec2 size{1, 1};
    /// Factors spread evenly from birth to death; none means no change.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    void Fields(RecordVisitor& field) {
        field("pictures", pictures);
        field("count", count);
        field("rate", rate);
        field("duration", duration);
        field("area", area);
        field("life", life);
        field("speed", speed);
        field("direction", direction);
        field("spread", spread);
        field("gravity", gravity);
        field("drag", drag);
        field("rotation", rotation);
        field("spin", spin);
        field("aligned", aligned);
        field("size", size);
        field("sizeOverLife", sizeOverLife);
        field("colorOverLife", colorOverLife);
    }
};
