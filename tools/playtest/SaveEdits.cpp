#include "tools/playtest/SaveEdits.h"

#include "game/core/SharedData.h"

void MakeVeteran(SaveData& save, std::int64_t now) {
    save.tutorialStep = 6;
    save.isRateUsCompleted = true;
    save.dailyRewardLastClaimTimeStamp = now;
    for (auto& tab : save.bottomMainButtonsData)
        tab.isOpened = true;
    for (auto& tab : save.bottomSubButtonsData)
        tab.isOpened = true;
    for (auto& card : save.cardsData)
        card.isOpened = true;
    for (auto& skill : save.skillsData)
        skill.isNewItemScreenShowed = true;
}

void SetStage(SaveData& save, int globalStage) {
    save.globalStage = globalStage;
    save.currentTimeLineId = globalStage / SharedData::StagesPerTimeLine;
    for (int id = 0; id <= save.currentTimeLineId; ++id)
        save.timeLinesData[id].isOpened = true;
    LevelTimeLineSaveData& timeLine = save.timeLinesData[save.currentTimeLineId];
    timeLine.playerStageId = timeLine.enemyStageId = globalStage % SharedData::StagesPerTimeLine;
}
