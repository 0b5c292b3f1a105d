/*
 * Reads the save of a new game and tests it in two stages against the catalogues. The first
 * compares the shape of its lists, the second makes a trial repair and treats whatever that names
 * as an error. Both write to one report, which throws at the end of a stage, so a single failure
 * can name several fields.
 */
#include "game/core/InitialDataSO.h"

#include "engine/base/Record.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentReport.h"
#include "game/core/SaveMigration.h"
#include "game/core/SaveRepair.h"

namespace {

using Place = const ContentPlace&;

/// Every list has the records of its catalogue, in their order.
void CheckShape(Place place, const SaveData& save, const Content& content) {
    // `Load` runs no migration, so the file itself must be at the latest version.
    place.Equal("version", save.version, SaveMigration::LatestVersion);
    place.Length("timeLinesData", save.timeLinesData.size(), content.timeLines.timeLines.size());
    // With the length right, a swapped or doubled record still shows up, as its id differs from
    // its position.
    place.Each("timeLinesData", save.timeLinesData, [](Place item, const auto& timeLine, int index) {
        item.Equal("timeLineId", timeLine.timeLineId, index);
    });
    place.Length("skillsData", save.skillsData.size(), content.skills.skills.size());
    place.Each("skillsData", save.skillsData,
               [](Place item, const SkillsData& skill, int index) { item.Equal("id", skill.id, index); });
    place.Length("cardsData", save.cardsData.size(), content.cards.cardsData.size());
    place.Each("cardsData", save.cardsData, [&](Place item, const CardSaveData& state, int index) {
        // The card may be null, so it is tested before its type is read.
        const CardsData* card = content.cards.GetCardDataByIntId(index);
        item.Require(card && card->cardType == state.cardType, "cardType", "must be that of the card with this intId");
    });
    place.Length("cardSlotsData", save.cardSlotsData.size(), content.cards.cardSlotsData.size());
    place.EachOnce("bottomMainButtonsData", save.bottomMainButtonsData, &BottomMainButtonsSaveData::mainButtonType);
    place.EachOnce("bottomSubButtonsData", save.bottomSubButtonsData, &BottomSubButtonsSaveData::subButtonType);
}

} // namespace

void InitialDataSO::Fields(RecordVisitor& field) {
    field("initData", initData);
}

InitialDataSO InitialDataSO::Load(const std::filesystem::path& assetsFolder, const Content& content) {
    auto data = ReadRecordFile<InitialDataSO>(assetsFolder, DataFiles::InitialSave);
    ContentReport report;
    const ContentPlace place = report.In(DataFiles::InitialSave).Field("initData");
    CheckShape(place, data.initData, content);
    // Must come before the repair, so that `RepairSave` gets lists that match the catalogues.
    report.ThrowIfAny();

    // The repair changes a copy and takes the authored save as its reference, so what is returned
    // stays as it was read.
    SaveData copy = data.initData;
    for (const std::string& field : RepairSave(copy, data.initData, content, 0))
        place.Report(field, "is out of range");
    report.ThrowIfAny();
    return data;
}
