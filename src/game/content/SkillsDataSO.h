#pragma once

#include "game/content/CameraShakeSettings.h"
#include "game/content/SoundType.h"
#include "game/content/StatusEffectType.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordVisitor;

enum class SkillType { Arrows, Fab, Smoke, Potion, Shaman, ZombieHelicopter, ZombieWheel, MosquitoCloud, Wave };

/// A used skill is blocked by coins, by ads and by time in turn. The lists of a kind of block are indexed by the number
/// of earlier blocks of that kind, and their last entry serves from there on.
enum class SkillBlockType { None, TimeLocked, CoinsLocked, RewardedAdLocked };

struct SkillLockedByGoldData {
    /// Percent of the unlock cost of the stage's second unit.
    std::vector<float> unlockCostPercentPerBlockCount;

    void Fields(RecordVisitor& field);
};

struct SkillLockedByRewardedAdData {
    /// Ads to watch.
    std::vector<int> rewardedCounts;

    void Fields(RecordVisitor& field);
};

struct SkillLockedByTimeData {
    /// Seconds.
    std::vector<float> lockTime;
    /// Crystals to end the block early, by global stage.
    std::vector<std::uint32_t> unlockCostPerStage;

    void Fields(RecordVisitor& field);
};

/// A power that the player may use once in a battle.
struct Skill {
    /// For analytics.
    std::string name;
    /// The position in the catalogue and in the save.
    int id = 0;
    std::string localizationKey;
    std::string descriptionLocalizationKey;
    SkillType type = SkillType::Arrows;
    StatusEffectType statusEffectType = StatusEffectType::None;
    std::string uiSpriteLink;
    /// A share of the target's health or a multiplier, depending on the type.
    float baseEffectValue = 0;
    /// The global stage at which it is reached.
    int openStageId = 0;
    std::string prefabLink;
    /// Seconds.
    float duration = 0;
    CameraShakeSettings cameraShakeSettings;
    SoundType skillSoundType = SoundType::None;
    /// Crystals.
    std::uint32_t purchaseCost = 0;
    SkillLockedByGoldData skillLockedByGoldData;
    SkillLockedByRewardedAdData skillLockedByRewardedAdData;
    SkillLockedByTimeData skillLockedByTimeData;

    void Fields(RecordVisitor& field);
};

/// What keeps a used skill from being equipped again.
struct BlockedSkillData {
    SkillBlockType blockType = SkillBlockType::None;
    /// Crystals, coins or ads, by the kind of block.
    int unblockCost = 0;
    int blockTimeInSeconds = 0;
};

/// The skills, indexed by id.
struct SkillsDataSO {
    std::vector<Skill> skills;

    /// Null when there is no such skill, as for `SaveData::NoSkill`.
    const Skill* Find(int id) const;

    void Fields(RecordVisitor& field);
};

/// The block that follows a skill's use number `skillUsedCount`.
SkillBlockType BlockTypeAfter(std::uint32_t skillUsedCount);
/// How many blocks of that same kind came before it.
int EarlierBlocksOfItsKind(std::uint32_t skillUsedCount);
