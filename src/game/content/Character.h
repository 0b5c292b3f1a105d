#pragma once

#include "game/content/CameraShakeSettings.h"
#include "game/content/SoundType.h"

#include <string>

class RecordVisitor;

enum class CharacterAttackType { None, Melee, Ranged };

/// One unit type, as both sides field it. Distances are in world units and times in seconds.
struct Character {
    /// A label for authors.
    std::string name;
    std::string keyNameLocalization;
    /// The position in the timeline's unit list.
    int id = 0;
    /// Food.
    int spawnCost = 0;
    /// Coins.
    int unlockCost = 0;
    float speed = 0;
    float attack = 0;
    float buildingAttack = 0;
    float health = 0;
    /// Coins for killing it.
    int drop = 0;
    /// Coins for each of its hits on the enemy base.
    int dropHitBase = 0;
    /// Twice the flight time of a shot that does not fly by speed.
    float attackRate = 1;
    float attacksPerSecond = 1;
    float attackDistance = 0;
    CharacterAttackType attackType = CharacterAttackType::Melee;
    std::string uiSpriteReference;
    std::string viewPrefabReference;
    std::string bulletPrefabReference;
    /// The greatest height of a shot's arc.
    float bulletJumpPower = 0;
    int playerWalkAnimationId = 0;
    int playerAttackAnimationId = 1;
    int enemyWalkAnimationId = 0;
    int enemyAttackAnimationId = 1;
    /// The frame of the attack sequence on which the blow lands or the shot leaves.
    int attackFrame = 9;
    float bulletSpeed = 0;
    bool useSpeedBasedBulletLogic = true;
    SoundType hitSoundType = SoundType::None;
    SoundType fireSoundType = SoundType::None;
    CameraShakeSettings hitShakeSettings;

    void Fields(RecordVisitor& field);
};
