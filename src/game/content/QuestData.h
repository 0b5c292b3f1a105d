#pragma once

#include "game/content/QuestType.h"

#include <string>

class RecordVisitor;

/// One daily quest of a stage.
struct QuestData {
    /// A label for authors, as are `stageId` and `description`.
    std::string name;
    QuestType type = QuestType::None;
    /// The position in the stage's list.
    int id = 0;
    int stageId = 0;
    int targetCount = 0;
    /// Crystals.
    int rewardCount = 0;
    std::string description;
    std::string descriptionLocalizationKey;
    /// For `SpawnUnitsLevel`: the unit's position in the stage's `characters`.
    int additionalParam = 0;

    void Fields(RecordVisitor& field);
};
