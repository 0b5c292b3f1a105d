#include "game/content/checks/UnitChecks.h"

#include "engine/assets/Assets.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentChecks.h"

void CheckUnitNumbers(const ContentPlace& place, const Character& unit) {
    place.NotNegative("spawnCost", unit.spawnCost);
    place.NotNegative("unlockCost", unit.unlockCost);
    // A battle with a unit that cannot move or cannot hurt might never end.
    place.Positive("speed", unit.speed);
    if (place.NotNegative("attack", unit.attack) && place.NotNegative("buildingAttack", unit.buildingAttack))
        place.Require(unit.attack > 0 || unit.buildingAttack > 0, "attack",
                      "must be above 0 where buildingAttack is 0");
    place.Positive("health", unit.health);
    place.NotNegative("drop", unit.drop);
    place.NotNegative("dropHitBase", unit.dropHitBase);
    place.NotNegative("attackRate", unit.attackRate);
    place.Positive("attacksPerSecond", unit.attacksPerSecond);
    place.Positive("attackDistance", unit.attackDistance);
    place.Require(IsDefined(unit.attackType), "attackType", "is unknown");
    place.NotNegative("bulletJumpPower", unit.bulletJumpPower);

    const bool isRanged = unit.attackType == CharacterAttackType::Ranged;
    place.Require(!isRanged || !unit.bulletPrefabReference.empty(), "attackType", "is Ranged, but there is no shot");
    if (isRanged && unit.useSpeedBasedBulletLogic)
        place.Positive("bulletSpeed", unit.bulletSpeed);
    else
        place.NotNegative("bulletSpeed", unit.bulletSpeed);
    CheckShake(place, "hitShakeSettings", unit.hitShakeSettings);
}

void CheckUnitAnimations(const ContentPlace& place, const Character& unit, Assets& assets) {
    ClipHandle clip;
    try {
        clip = assets.LoadClip(unit.viewPrefabReference + "#clip");
    } catch (const std::runtime_error& error) {
        place.Report("viewPrefabReference", error.what());
        return;
    }
    const auto hasSequence = [&](std::string_view field, int id) {
        return place.Require(static_cast<std::size_t>(id) < clip->sequences.size(), field,
                             "names a sequence that the clip lacks");
    };
    hasSequence("playerWalkAnimationId", unit.playerWalkAnimationId);
    hasSequence("enemyWalkAnimationId", unit.enemyWalkAnimationId);
    hasSequence("enemyAttackAnimationId", unit.enemyAttackAnimationId);
    // The player's attack times the blow of both sides.
    if (hasSequence("playerAttackAnimationId", unit.playerAttackAnimationId))
        place.Within("attackFrame", unit.attackFrame, 0, clip->sequences[unit.playerAttackAnimationId].frames);
}

void CheckShake(const ContentPlace& place, std::string_view field, const CameraShakeSettings& shake) {
    place.Require(!shake.enableShake || (shake.duration > 0 && shake.amplitude > 0 && shake.frequency > 0), field,
                  "needs a duration, an amplitude and a frequency");
}

void CheckAnimations(const Content& content, Assets& assets, ContentReport& report) {
    const auto& table = content.characters.Authored();
    for (std::size_t timeLine = 0; timeLine < table.size(); ++timeLine)
        report.In(DataFiles::Units(timeLine)).Each("", table[timeLine], [&](auto place, const Character& unit, int) {
            CheckUnitAnimations(place, unit, assets);
        });
}
