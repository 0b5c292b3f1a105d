/*
 * Turns the game's content into the two documents that an upload sends. UnitSheets walks the
 * authored characters and TimeLineSheets the timelines with their stages; each fills just its own
 * half of BalanceData and leaves the other at its default. Sheets keep the order of the content,
 * and their names carry that order as a number.
 */
#include "game/services/balance/BalanceSheets.h"

#include "game/content/Content.h"

#include <fmt/format.h>

namespace {

// Copies one stage field by field into the shape of the balance document, with the base's health
// and upgrade cost in a nested record. A field added to LevelStage reaches the upload only when it
// is listed here too.
StageBalanceData BalanceOf(const LevelStage& stage) {
    const StageBase& base = stage.stageBase;
    return {.name = stage.name,
            .localizationKey = stage.localizationKey,
            .cost = stage.cost,
            .stageBaseBalanceData = {.basePlayerHealth = base.basePlayerHealth,
                                     .baseEnemyHealth = base.baseEnemyHealth,
                                     .playerHealthPerLevel = base.playerHealthPerLevel,
                                     .baseUpgradeCost = base.baseUpgradeCost},
            .gainResourcesBalanceData = stage.gainResourcesData,
            .difficultyIncrease = stage.difficultyIncrease,
            .characters = stage.characters,
            .spawnBalanceData = stage.spawnData,
            .questsBalanceData = stage.dailyQuests,
            .soundType = stage.soundType};
}

} // namespace

BalanceData UnitSheets(const Content& content) {
    std::vector<CharactersTimelineBalanceData> sheets;
    for (const std::vector<Character>& units : content.characters.Authored()) {
        // The size is read before this sheet is added, so numbering starts at 0: the first list
        // becomes CharactersDataTimeline0 and the third CharactersDataTimeline2.
        CharactersTimelineBalanceData sheet{.sheetName = fmt::format("CharactersDataTimeline{}", sheets.size())};
        for (const Character& unit : units)
            sheet.charactersData.push_back(BalanceOf(unit));
        sheets.push_back(std::move(sheet));
    }
    return {.charactersBalance = std::move(sheets)};
}

BalanceData TimeLineSheets(const Content& content) {
    std::vector<TimeLineBalanceData> sheets;
    for (const LevelTimeLine& timeLine : content.timeLines.timeLines) {
        // Numbered as the unit sheets are, from the count of sheets already finished, so
        // reordering the timelines renames their sheets.
        TimeLineBalanceData sheet{.sheetName = fmt::format("TimeLineDataTimeline{}", sheets.size()),
                                  .name = timeLine.name,
                                  .localizationKey = timeLine.localizationKey,
                                  .cost = timeLine.cost};
        for (const LevelStage& stage : timeLine.stages)
            sheet.stagesBalanceData.push_back(BalanceOf(stage));
        sheets.push_back(std::move(sheet));
    }
    return {.timeLinesBalance = std::move(sheets)};
}
