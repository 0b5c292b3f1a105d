/*
 * Lists the skills' members for a visitor, finds a skill by id, and works out from a use count
 * which block follows and how many of its kind preceded it.
 */
#include "game/content/SkillsDataSO.h"

#include "engine/base/RecordVisitor.h"

namespace {

/// Without `None`.
constexpr std::uint32_t KindsOfBlock = 3;

} // namespace

void SkillLockedByGoldData::Fields(RecordVisitor& field) {
    field("unlockCostPercentPerBlockCount", unlockCostPercentPerBlockCount);
}

void SkillLockedByRewardedAdData::Fields(RecordVisitor& field) {
    field("rewardedCounts", rewardedCounts);
}

void SkillLockedByTimeData::Fields(RecordVisitor& field) {
    field("lockTime", lockTime);
    field("unlockCostPerStage", unlockCostPerStage);
}

void Skill::Fields(RecordVisitor& field) {
    field("name", name);
    field("id", id);
    field("localizationKey", localizationKey);
    field("descriptionLocalizationKey", descriptionLocalizationKey);
    field("type", type);
    field("statusEffectType", statusEffectType);
    field("uiSpriteLink", uiSpriteLink);
    field("baseEffectValue", baseEffectValue);
    field("openStageId", openStageId);
    field("prefabLink", prefabLink);
    field("duration", duration);
    field("cameraShakeSettings", cameraShakeSettings);
    field("skillSoundType", skillSoundType);
    field("purchaseCost", purchaseCost);
    field("skillLockedByGoldData", skillLockedByGoldData);
    field("skillLockedByRewardedAdData", skillLockedByRewardedAdData);
    field("skillLockedByTimeData", skillLockedByTimeData);
}

void SkillsDataSO::Fields(RecordVisitor& field) {
    field("skills", skills);
}

const Skill* SkillsDataSO::Find(int id) const {
    // `std::ssize` is signed, so the comparison with `id` stays signed. The pointer leads into
    // `skills` and lasts until that list changes.
    return id >= 0 && id < std::ssize(skills) ? &skills[id] : nullptr;
}

// Uses 1, 2, 3 and 4 give coins, ads, time and coins again. The remainder plus 1 skips `None` and
// is cast directly, so the order of the enumerators decides the turn.
SkillBlockType BlockTypeAfter(std::uint32_t skillUsedCount) {
    return static_cast<SkillBlockType>(skillUsedCount % KindsOfBlock + 1);
}

// Uses 1 to 3 give 0, uses 4 to 6 give 1. Zero is handled apart because the unsigned subtraction
// would wrap to a huge number.
int EarlierBlocksOfItsKind(std::uint32_t skillUsedCount) {
    return skillUsedCount == 0 ? 0 : static_cast<int>((skillUsedCount - 1) / KindsOfBlock);
}
