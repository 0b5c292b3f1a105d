#include "game/content/checks/UnitChecks.h"

#include "engine/assets/Assets.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentChecks.h"

namespace {

// Bounds on which every battle can run to its end, far outside what the authored units use. A float counts whole
// numbers exactly up to 2^24, so a blow of 1 or more wears down a health of a million even after the cards have
// doubled it. The slowest walk, attack and shot that they allow still take seconds, not days.
constexpr double MostHealth = 1e6;
constexpr double LeastBlow = 1;
constexpr double MostBlow = 1e7;
constexpr double LeastSpeed = 0.1;
constexpr double MostSpeed = 50;
constexpr double LeastAttacksPerSecond = 0.05;
constexpr double MostAttacksPerSecond = 20;
constexpr double LeastAttackDistance = 0.1;
constexpr double MostAttackDistance = 40;
constexpr double MostShotSeconds = 20;
constexpr double LeastBulletSpeed = 0.5;
constexpr double MostBulletSpeed = 500;
constexpr double MostJumpPower = 50;
constexpr double MostCoins = 1e6;

/// A blow of nothing is allowed, and one that the arithmetic of health can bear.
bool IsBlow(const ContentPlace& place, std::string_view field, double value) {
    return place.Require(value == 0 || (value >= LeastBlow && value <= MostBlow), field,
                         fmt::format("must be 0 or from {:g} to {:g}", LeastBlow, MostBlow));
}

} // namespace

void CheckUnitNumbers(const ContentPlace& place, const Character& unit) {
    place.NotNegative("spawnCost", unit.spawnCost);
    place.NotNegative("unlockCost", unit.unlockCost);
    // A battle with a unit that cannot move, hurt or die might never end.
    place.Within("speed", unit.speed, LeastSpeed, MostSpeed);
    if (IsBlow(place, "attack", unit.attack) && IsBlow(place, "buildingAttack", unit.buildingAttack))
        place.Require(unit.attack > 0 || unit.buildingAttack > 0, "attack",
                      "must be above 0 where buildingAttack is 0");
    place.Within("health", unit.health, LeastBlow, MostHealth);
    place.Within("drop", unit.drop, 0, MostCoins);
    place.Within("dropHitBase", unit.dropHitBase, 0, MostCoins);
    // Half of it is the flight of a shot that does not go by speed.
    place.Within("attackRate", unit.attackRate, 0, 2 * MostShotSeconds);
    place.Within("attacksPerSecond", unit.attacksPerSecond, LeastAttacksPerSecond, MostAttacksPerSecond);
    place.Within("attackDistance", unit.attackDistance, LeastAttackDistance, MostAttackDistance);
    place.Require(IsDefined(unit.attackType), "attackType", "is unknown");
    place.Within("bulletJumpPower", unit.bulletJumpPower, 0, MostJumpPower);

    const bool isRanged = unit.attackType == CharacterAttackType::Ranged;
    place.Require(!isRanged || !unit.bulletPrefabReference.empty(), "attackType", "is Ranged, but there is no shot");
    const bool goesBySpeed = isRanged && unit.useSpeedBasedBulletLogic;
    place.Within("bulletSpeed", unit.bulletSpeed, goesBySpeed ? LeastBulletSpeed : 0, MostBulletSpeed);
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
