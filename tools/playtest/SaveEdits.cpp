/*
 * Makes save data without playing for it. A fresh save comes from the game's own assets, text and
 * save convert through one shared format, and the two edits change a save in place.
 */
#include "tools/playtest/SaveEdits.h"

#include "engine/base/Record.h"
#include "game/content/Content.h"
#include "game/core/InitialDataSO.h"
#include "game/core/SaveRecords.h"
#include "game/core/SharedData.h"

SaveData NewGameSave(const std::filesystem::path& assetsFolder) {
    return InitialDataSO::Load(assetsFolder, Content::Load(assetsFolder)).initData;
}

std::string TextOf(const SaveData& save) {
    return WriteRecord(save, StoredFormat);
}

SaveData ParseSave(const std::string& text) {
    return ReadRecord<SaveData>(text, StoredFormat);
}

void MakeVeteran(SaveData& save, std::int64_t now) {
    // The count is one past the last index of `LessonOrder`, so the step points at no lesson.
    save.tutorialStep = std::ssize(LessonOrder);
    save.isRateUsCompleted = true;
    save.dailyRewardLastClaimTimeStamp = now;
    OpenAllTabs(save);
    for (auto& card : save.cardsData)
        card.isOpened = true;
    for (auto& skill : save.skillsData)
        skill.isNewItemScreenShowed = true;
}

void SetStage(SaveData& save, int globalStage) {
    save.globalStage = globalStage;
    // With 6 stages to a timeline, say, stage 14 is stage 2 of timeline 2.
    save.currentTimeLineId = globalStage / SharedData::StagesPerTimeLine;
    // Later timelines keep their state, so going back to an earlier stage closes nothing.
    for (int id = 0; id <= save.currentTimeLineId; ++id)
        save.timeLinesData[id].isOpened = true;
    LevelTimeLineSaveData& timeLine = save.timeLinesData[save.currentTimeLineId];
    timeLine.playerStageId = timeLine.enemyStageId = globalStage % SharedData::StagesPerTimeLine;
}
