#pragma once

#include "engine/base/Math.h"
#include "game/content/CameraShakeSettings.h"
#include "game/content/SoundType.h"
#include "game/content/VFXType.h"

// Requests for something to be heard or seen.

struct PlaySoundSignal {
    ::SoundType SoundType = ::SoundType::None;
    bool RandomizePitch = false;
};

struct ShowVFXSignal {
    VFXType EffectType = VFXType::EnemyDeath;
    /// In the world.
    Vec2 EffectPosition{0};
};

struct CameraShakeSignal {
    CameraShakeSettings ShakeSettings;
};
