/*
 * Lists the members of a timeline for a visitor, nested as timeline, stages, then each stage's
 * bases, food, waves and quests. `LevelTimeLinesDataSO` has no such list, because `Content::Load`
 * reads each timeline from a file of its own.
 */
#include "game/content/LevelTimeLinesDataSO.h"

#include "engine/base/RecordVisitor.h"

void StageBase::Fields(RecordVisitor& field) {
    field("basePlayerHealth", basePlayerHealth);
    field("baseEnemyHealth", baseEnemyHealth);
    // Added once per upgrade level: a base health of 100 with 20 here makes 160 at level 3. The
    // low health grows by its own step.
    field("playerHealthPerLevel", playerHealthPerLevel);
    field("playerLowHealthValue", playerLowHealthValue);
    field("playerLowHealthPerLevel", playerLowHealthPerLevel);
    field("enemyLowHealthValue", enemyLowHealthValue);
    field("baseUpgradeCost", baseUpgradeCost);
    field("hitCameraShakeSettings", hitCameraShakeSettings);
    field("destroyCameraShakeSettings", destroyCameraShakeSettings);
}

void GainResourcesData::Fields(RecordVisitor& field) {
    field("gainResourceBaseSpeed", gainResourceBaseSpeed);
    field("gainResourcePerUpgradeIncrease", gainResourcePerUpgradeIncrease);
    field("gainResourceBaseUpgradeCost", gainResourceBaseUpgradeCost);
    field("gainResourceBaseTime", gainResourceBaseTime);
    field("gainResourceBaseTimePerLevel", gainResourceBaseTimePerLevel);
    field("minGainResourceTime", minGainResourceTime);
    field("gainStartResources", gainStartResources);
    field("gainStartResourcesFirstTry", gainStartResourcesFirstTry);
    field("gainStartResourcesSecondTry", gainStartResourcesSecondTry);
    field("cheatGainResourceTime", cheatGainResourceTime);
}

void SpawnWave::Fields(RecordVisitor& field) {
    field("count", count);
    // Counts towards the length that a downloaded unit sheet must reach, as do the ids in a
    // stage's `characters`.
    field("id", id);
    field("time", time);
}

void SpawnData::Fields(RecordVisitor& field) {
    field("spawnWaves", spawnWaves);
}

void LevelStage::Fields(RecordVisitor& field) {
    field("name", name);
    field("localizationKey", localizationKey);
    field("cost", cost);
    field("stageBase", stageBase);
    field("gainResourcesData", gainResourcesData);
    field("levelBackgroundPrefabLink", levelBackgroundPrefabLink);
    field("levelBaseBuildingPrefabLink", levelBaseBuildingPrefabLink);
    field("stageUiSpriteLink", stageUiSpriteLink);
    field("difficultyIncrease", difficultyIncrease);
    field("characters", characters);
    field("spawnData", spawnData);
    field("dailyQuests", dailyQuests);
    field("soundType", soundType);
}

void LevelTimeLine::Fields(RecordVisitor& field) {
    field("name", name);
    field("localizationKey", localizationKey);
    field("uiSpriteLink", uiSpriteLink);
    field("cost", cost);
    // A stage has no id member; its place in this list is its id. Stage 2 of timeline 1 is global
    // stage 1 * 6 + 2 = 8, so reordering stages shifts whatever is indexed by global stage.
    field("stages", stages);
}
