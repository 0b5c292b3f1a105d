/*
 * Builds the starting saves for the endurance tests by taking the game's initial save and moving
 * it on to the wanted point of a career.
 */
#include "tests/scenarios/endurance/Endurance.h"

#include "game/content/Content.h"
#include "game/core/InitialDataSO.h"
#include "tools/playtest/SaveEdits.h"

SaveData SaveAt(Career career) {
    const Content content = Content::Load(ASSETS_DIR);
    SaveData save = InitialDataSO::Load(ASSETS_DIR, content).initData;
    if (career == Career::Early)
        return save;

    const int stages = content.timeLines.GlobalStageCount();
    // With 24 stages the middle is 24 / 2 - 2 = 10 and the end is 23, counted from 0.
    SetStage(save, career == Career::Middle ? stages / 2 - 2 : stages - 1);
    save.isGameCompleted = career == Career::Completed;
    save.tutorialStep = static_cast<int>(content.tutorial.tutorialDatas.size());
    save.isFirstQuestCompleted = true;
    save.playedTimes = 100;
    save.sessionsCount = 10;
    save.coins = 500'000;
    save.crystals = 3'000;
    return save;
}
