#pragma once

#include "engine/graphics/ParticleSettings.h"

/// How a battle coin springs out and flies to the counter: canvas units, and seconds of real time.
struct CoinFlight {
    /// How far from its start it may come down, on each axis.
    float radius = 0;
    float jumpPower = 0;
    int jumpsCount = 1;
    float scaleToOneDuration = 0;
    float jumpFromCharacterDuration = 0;
    float moveToEndPointDuration = 0;
    float scaleToZeroDuration = 0;

    void Fields(RecordVisitor& field);
};

/// The template of one `VFXType`. Each kind uses the fields that it needs.
struct EffectTemplate {
    /// Seconds of game time.
    float duration = 0.6f;
    /// The address of a clip.
    std::string clip;
    std::vector<ParticleSettings> particles;

    /// The hits that show where the blow lands; the others show on the ground.
    std::vector<std::string> upperEffectNames;

    /// The sequences that may show as remains of each side.
    std::vector<int> playerEffectsIds;
    std::vector<int> enemiesEffectsIds;

    /// What flies over the screen, and its size in canvas units.
    std::string sprite;
    float size = 0;
    CoinFlight flight;

    void Fields(RecordVisitor& field);
};
