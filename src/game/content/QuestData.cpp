/*
 * Lists a quest's members for a visitor, the same for every quest type, so `additionalParam` is
 * visited even where the type ignores it.
 */
#include "game/content/QuestData.h"

#include "engine/base/RecordVisitor.h"

void QuestData::Fields(RecordVisitor& field) {
    field("name", name);
    field("type", type);
    field("id", id);
    field("stageId", stageId);
    field("targetCount", targetCount);
    field("rewardCount", rewardCount);
    field("description", description);
    field("descriptionLocalizationKey", descriptionLocalizationKey);
    field("additionalParam", additionalParam);
}
