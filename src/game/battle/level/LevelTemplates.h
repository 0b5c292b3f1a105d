#pragma once

// The templates that a level is put together from. Distances are in world units with y up, times in seconds.

#include "engine/graphics/ParticleSettings.h"

/// One stage's base.
struct BaseTemplate {
    /// With the pieces `shadow`, `back`, `front` and `rubble`.
    std::string art;
    float height = 0;
    Color dustColor = White;

    void Fields(RecordVisitor& field);
};

/// One stage's scenery.
struct BackgroundTemplate {
    static constexpr int CloudPictures = 9;

    std::string art;
    std::string clouds;
    Color cloudTint = White;

    void Fields(RecordVisitor& field);

    /// The address of a cloud; they go from small to large.
    std::string CloudAddress(int index) const;
};

/// What all bases have in common. Points are counted from the player's base, and mirrored for the enemy's.
struct BaseSettings {
    Vec2 spawnPoint{0};
    Vec2 exitPoint{0};
    /// The foot of the wall that is hit, and how far up it is hit.
    Vec2 damagePoint{0};
    float hitPointYOffset = 0;
    /// The wall behind the door, which the base's own units walk round.
    Vec2 obstacleCenter{0};
    Vec2 obstacleSize{0};
    /// Of the health bar, from the top of the building.
    Vec2 barOffset{0};
    float destroyEffectDuration = 0;
    /// From the end of the fall to the end of the battle.
    float baseDestroyAdditionalDuration = 0;
    /// Tinted with the base's `dustColor`.
    std::vector<ParticleSettings> destroyParticles;

    void Fields(RecordVisitor& field);
};

/// The three lines on which clouds cross the sky.
struct CloudSettings {
    /// The width that they cross, and their scatter around a line.
    Vec2 scaleEchelon{0};
    float spaceBetweenEchelon = 0;
    /// The height of the lowest line.
    float paddingTop = 0;
    /// The number of clouds is at least the first and below the second.
    int startRandomClouds = 3;
    int endRandomClouds = 15;
    /// One crossing of the highest line; the lines below take two and three times as long.
    float speedClouds = 0;

    void Fields(RecordVisitor& field);
};

/// What every level has, whatever its stages.
struct LevelTemplate {
    float roadYPosition = 0;
    BaseSettings bases;
    CloudSettings clouds;

    void Fields(RecordVisitor& field);
};
