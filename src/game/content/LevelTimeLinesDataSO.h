#pragma once

#include "game/content/CameraShakeSettings.h"
#include "game/content/QuestData.h"
#include "game/content/SoundType.h"

#include <string>
#include <vector>

class RecordVisitor;

/// The two bases of a battle.
struct StageBase {
    /// Before any upgrade.
    float basePlayerHealth = 0;
    float baseEnemyHealth = 0;
    float playerHealthPerLevel = 0;
    /// The health under which the bars warn, before any upgrade and per upgrade as for the health.
    float playerLowHealthValue = 0;
    float playerLowHealthPerLevel = 0;
    float enemyLowHealthValue = 0;
    /// Coins for the first upgrade.
    int baseUpgradeCost = 0;
    CameraShakeSettings hitCameraShakeSettings;
    CameraShakeSettings destroyCameraShakeSettings;

    void Fields(RecordVisitor& field);

    float PlayerHealthAt(int upgradeLevel) const {
        return basePlayerHealth + playerHealthPerLevel * static_cast<float>(upgradeLevel);
    }
    float PlayerLowHealthAt(int upgradeLevel) const {
        return playerLowHealthValue + playerLowHealthPerLevel * static_cast<float>(upgradeLevel);
    }
};

/// The food of a battle.
struct GainResourcesData {
    /// Food per second before any upgrade.
    float gainResourceBaseSpeed = 0;
    float gainResourcePerUpgradeIncrease = 0;
    /// Coins for the first upgrade.
    float gainResourceBaseUpgradeCost = 0;
    /// This and the next two are only columns of the balance sheet.
    float gainResourceBaseTime = 0;
    float gainResourceBaseTimePerLevel = 0;
    float minGainResourceTime = 0;
    int gainStartResources = 0;
    /// This and the next replace `gainStartResources` in the first two battles of a timeline.
    int gainStartResourcesFirstTry = 0;
    int gainStartResourcesSecondTry = 0;
    /// Seconds per unit of food while the food cheat is on.
    float cheatGainResourceTime = 0.1f;

    void Fields(RecordVisitor& field);

    /// Food per second.
    float SpeedAt(int upgradeLevel) const {
        return gainResourceBaseSpeed + gainResourcePerUpgradeIncrease * static_cast<float>(upgradeLevel);
    }
};

struct SpawnWave {
    int count = 0;
    /// A unit id.
    int id = 0;
    /// Seconds of game time from the start of the battle.
    float time = 0;

    void Fields(RecordVisitor& field);
};

struct SpawnData {
    /// In order of time, and never empty.
    std::vector<SpawnWave> spawnWaves;

    void Fields(RecordVisitor& field);
};

/// One age of a timeline: what the player has in it, and what an enemy in it sends.
struct LevelStage {
    std::string name;
    std::string localizationKey;
    /// Coins to evolve to this stage.
    int cost = 0;
    StageBase stageBase;
    GainResourcesData gainResourcesData;
    std::string levelBackgroundPrefabLink;
    std::string levelBaseBuildingPrefabLink;
    std::string stageUiSpriteLink;
    /// Only a column of the balance sheet.
    float difficultyIncrease = 0;
    /// Unit ids in the order they are bought. A save holds positions in this list.
    std::vector<int> characters;
    SpawnData spawnData;
    /// Those of the first timeline serve every timeline.
    std::vector<QuestData> dailyQuests;
    /// The ambience.
    SoundType soundType = SoundType::None;

    void Fields(RecordVisitor& field);
};

struct LevelTimeLine {
    std::string name;
    std::string localizationKey;
    /// The picture of its slide and of its popups.
    std::string uiSpriteLink;
    /// Only a column of the balance sheet.
    int cost = 0;
    std::vector<LevelStage> stages;

    void Fields(RecordVisitor& field);
};

/// The timelines and their stages, each list indexed by id.
struct LevelTimeLinesDataSO {
    /// A global stage is the timeline's id times this, plus the stage's id.
    static constexpr int StagesPerTimeLine = 6;

    std::vector<LevelTimeLine> timeLines;

    int GlobalStageCount() const { return static_cast<int>(timeLines.size()) * StagesPerTimeLine; }
};
