/*
 * Lists a unit's members for a visitor, pairing each with a key spelled like the member itself.
 * One list serves units of both attack types, so a melee unit's bullet members are visited too.
 */
#include "game/content/Character.h"

#include "engine/base/RecordVisitor.h"

void Character::Fields(RecordVisitor& field) {
    field("name", name);
    field("keyNameLocalization", keyNameLocalization);
    // Lookups in `CharactersDataSO` go by a unit's position in its table and do not read this
    // number, so the two have to agree: the unit at position 3 needs id 3.
    field("id", id);
    field("spawnCost", spawnCost);
    field("unlockCost", unlockCost);
    field("speed", speed);
    field("attack", attack);
    field("buildingAttack", buildingAttack);
    field("health", health);
    field("drop", drop);
    field("dropHitBase", dropHitBase);
    field("attackRate", attackRate);
    field("attacksPerSecond", attacksPerSecond);
    field("attackDistance", attackDistance);
    field("attackType", attackType);
    field("uiSpriteReference", uiSpriteReference);
    field("viewPrefabReference", viewPrefabReference);
    field("bulletPrefabReference", bulletPrefabReference);
    field("bulletJumpPower", bulletJumpPower);
    field("playerWalkAnimationId", playerWalkAnimationId);
    field("playerAttackAnimationId", playerAttackAnimationId);
    field("enemyWalkAnimationId", enemyWalkAnimationId);
    field("enemyAttackAnimationId", enemyAttackAnimationId);
    field("attackFrame", attackFrame);
    field("bulletSpeed", bulletSpeed);
    field("useSpeedBasedBulletLogic", useSpeedBasedBulletLogic);
    field("hitSoundType", hitSoundType);
    field("fireSoundType", fireSoundType);
    field("hitShakeSettings", hitShakeSettings);
}
