#pragma once

#include "game/content/Character.h"
#include "game/content/LevelTimeLinesDataSO.h"

#include <optional>
#include <string>
#include <vector>

class RecordVisitor;

/// The numbers of a `Character` that the balance sheet can change.
struct CharacterBalanceData {
    int id = 0;
    std::string localizationKey;
    int spawnCost = 0;
    int unlockCost = 0;
    float speed = 0;
    float attack = 0;
    float buildingAttack = 0;
    float health = 0;
    int drop = 0;
    int dropHitBase = 0;
    float attackRate = 0;
    float attacksPerSecond = 0;
    float attackDistance = 0;
    /// The name of a `CharacterAttackType`.
    std::string attackType;
    float bulletJumpPower = 0;
    int playerWalkAnimationId = 0;
    int playerAttackAnimationId = 0;
    int enemyWalkAnimationId = 0;
    int enemyAttackAnimationId = 0;
    int attackFrame = 0;
    float bulletSpeed = 0;

    void Fields(RecordVisitor& field);
};

struct CharactersTimelineBalanceData {
    std::string sheetName;
    std::vector<CharacterBalanceData> charactersData;

    void Fields(RecordVisitor& field);
};

struct StageBaseBalanceData {
    float basePlayerHealth = 0;
    float baseEnemyHealth = 0;
    float playerHealthPerLevel = 0;
    int baseUpgradeCost = 0;

    void Fields(RecordVisitor& field);
};

// These go to the sheet with all of their fields.
using GainResourcesBalanceData = GainResourcesData;
using SpawnDataBalanceData = SpawnData;
using QuestBalanceData = QuestData;

struct StageBalanceData {
    std::string name;
    std::string localizationKey;
    int cost = 0;
    StageBaseBalanceData stageBaseBalanceData;
    GainResourcesBalanceData gainResourcesBalanceData;
    float difficultyIncrease = 0;
    std::vector<int> characters;
    SpawnDataBalanceData spawnBalanceData;
    std::vector<QuestBalanceData> questsBalanceData;
    SoundType soundType = SoundType::None;

    void Fields(RecordVisitor& field);
};

struct TimeLineBalanceData {
    std::string sheetName;
    std::string name;
    std::string localizationKey;
    int cost = 0;
    std::vector<StageBalanceData> stagesBalanceData;

    void Fields(RecordVisitor& field);
};

/// The document exchanged with the designers' spreadsheet: one sheet per timeline, of units or of stages.
/// Read and write it with `RecordFormat{}`, which names enumerations and passes over unknown keys.
struct BalanceData {
    std::optional<std::vector<CharactersTimelineBalanceData>> charactersBalance;
    std::optional<std::vector<TimeLineBalanceData>> timeLinesBalance;

    void Fields(RecordVisitor& field);
};

CharacterBalanceData BalanceOf(const Character& unit);
/// The unit with the row's numbers. An attack type that has no such name comes out as one that is not `IsDefined`.
Character WithBalance(Character unit, const CharacterBalanceData& row);
