/*
 * Describes the balance document field by field for a RecordVisitor, and converts between a unit
 * and its row in that document. BalanceOf makes a row from a unit, and WithBalance lays a row over
 * a unit; both share CopyNumbers for the fields that have the same name on each side. The attack
 * type and the localization key are handled apart, because one changes its form and the other its
 * name.
 */
#include "game/content/BalanceData.h"

#include "engine/base/RecordVisitor.h"

void CharacterBalanceData::Fields(RecordVisitor& field) {
    field("id", id);
    field("localizationKey", localizationKey);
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
    // Goes out as text, unlike the sound type of a stage, which is passed as an enumeration.
    field("attackType", attackType);
    field("bulletJumpPower", bulletJumpPower);
    field("playerWalkAnimationId", playerWalkAnimationId);
    field("playerAttackAnimationId", playerAttackAnimationId);
    field("enemyWalkAnimationId", enemyWalkAnimationId);
    field("enemyAttackAnimationId", enemyAttackAnimationId);
    field("attackFrame", attackFrame);
    field("bulletSpeed", bulletSpeed);
}

void CharactersTimelineBalanceData::Fields(RecordVisitor& field) {
    field("sheetName", sheetName);
    field("charactersData", charactersData);
}

void StageBaseBalanceData::Fields(RecordVisitor& field) {
    field("basePlayerHealth", basePlayerHealth);
    field("baseEnemyHealth", baseEnemyHealth);
    field("playerHealthPerLevel", playerHealthPerLevel);
    field("baseUpgradeCost", baseUpgradeCost);
}

void StageBalanceData::Fields(RecordVisitor& field) {
    field("name", name);
    field("localizationKey", localizationKey);
    field("cost", cost);
    field("stageBaseBalanceData", stageBaseBalanceData);
    field("gainResourcesBalanceData", gainResourcesBalanceData);
    field("difficultyIncrease", difficultyIncrease);
    field("characters", characters);
    field("spawnBalanceData", spawnBalanceData);
    field("questsBalanceData", questsBalanceData);
    field("soundType", soundType);
}

void TimeLineBalanceData::Fields(RecordVisitor& field) {
    field("sheetName", sheetName);
    field("name", name);
    field("localizationKey", localizationKey);
    field("cost", cost);
    field("stagesBalanceData", stagesBalanceData);
}

// Both parts are optional, which tells a part that is absent from one that is present but has no
// sheets.
void BalanceData::Fields(RecordVisitor& field) {
    field("charactersBalance", charactersBalance);
    field("timeLinesBalance", timeLinesBalance);
}

namespace {

/// Copies the fields that a unit and its row have alike, in either direction.
template <class From, class To>
void CopyNumbers(const From& from, To& to) {
    // A number added to both structs must be added here too, or it keeps its default in a new row
    // and its old value in a unit.
    to.spawnCost = from.spawnCost;
    to.unlockCost = from.unlockCost;
    to.speed = from.speed;
    to.attack = from.attack;
    to.buildingAttack = from.buildingAttack;
    to.health = from.health;
    to.drop = from.drop;
    to.dropHitBase = from.dropHitBase;
    to.attackRate = from.attackRate;
    to.attacksPerSecond = from.attacksPerSecond;
    to.attackDistance = from.attackDistance;
    to.bulletJumpPower = from.bulletJumpPower;
    to.playerWalkAnimationId = from.playerWalkAnimationId;
    to.playerAttackAnimationId = from.playerAttackAnimationId;
    to.enemyWalkAnimationId = from.enemyWalkAnimationId;
    to.enemyAttackAnimationId = from.enemyAttackAnimationId;
    to.attackFrame = from.attackFrame;
    to.bulletSpeed = from.bulletSpeed;
}

} // namespace

CharacterBalanceData BalanceOf(const Character& unit) {
    CharacterBalanceData row;
    row.id = unit.id;
    row.localizationKey = unit.keyNameLocalization;
    row.attackType = ToString(unit.attackType);
    CopyNumbers(unit, row);
    return row;
}

// Takes the unit by value, so the caller's own is not changed, and whatever a row doesn't cover
// comes through as it was. The row's id is not compared or copied: matching rows to units is up to
// the caller.
Character WithBalance(Character unit, const CharacterBalanceData& row) {
    unit.keyNameLocalization = row.localizationKey;
    // An unknown name becomes -1 rather than keeping the unit's former type, so the caller can
    // detect the bad row and should check before using the unit.
    unit.attackType = ParseEnum<CharacterAttackType>(row.attackType).value_or(CharacterAttackType{-1});
    CopyNumbers(row, unit);
    return unit;
}
