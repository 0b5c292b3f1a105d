/*
 * Serves unit records from the authored table or from the newest accepted download. A download is
 * built into a separate table, one timeline at a time, while a report gathers its problems. Only a
 * table with an empty report joins the overrides, so a refused one leaves lookups as they were.
 */
#include "game/content/CharactersDataSO.h"

#include "engine/base/Log.h"
#include "game/content/BalanceData.h"
#include "game/content/checks/UnitChecks.h"

namespace {

/// How long a unit list must be for the timeline's stages and waves.
std::size_t UnitsNeededBy(const LevelTimeLine& timeLine) {
    int highestId = -1;
    for (const LevelStage& stage : timeLine.stages) {
        for (const int id : stage.characters)
            highestId = std::max(highestId, id);
        for (const SpawnWave& wave : stage.spawnData.spawnWaves)
            highestId = std::max(highestId, wave.id);
    }
    // A highest id of 7 asks for 8 units; with no ids the -1 gives 0.
    return highestId + 1;
}

std::vector<Character> ReadSheet(const ContentPlace& sheet, const std::vector<CharacterBalanceData>& rows,
                                 const std::vector<Character>& authored, const LevelTimeLine& timeLine,
                                 Assets& assets) {
    std::vector<Character> units;
    // Has to come first: `authored[id]` below is unchecked, so a surplus row would read past the
    // end. Fewer rows pass, if they cover the stages.
    if (!sheet.Require(rows.size() <= authored.size(), "charactersData", "has more rows than the timeline has units"))
        return units;
    sheet.Require(rows.size() >= UnitsNeededBy(timeLine), "charactersData", "lacks a unit that the stages use");
    sheet.Each("charactersData", rows, [&](const ContentPlace& row, const CharacterBalanceData& numbers, int id) {
        const Character& unit = units.emplace_back(WithBalance(authored[id], numbers));
        CheckUnitNumbers(row, unit);
        CheckUnitAnimations(row, unit, assets);
    });
    return units;
}

} // namespace

const Character& CharactersDataSO::GetCharacterData(int id, int timeLineId) const {
    const Table& table = IsBalanceOverriden() ? _overrides.back() : _authored;
    // A negative timeline turns into a huge unsigned value and so reads as timeline 0 too. An
    // unknown unit id throws `std::out_of_range`.
    return table.at(static_cast<std::size_t>(timeLineId) < table.size() ? timeLineId : 0).at(id);
}

bool CharactersDataSO::OverrideData(const BalanceData& balance, const LevelTimeLinesDataSO& timeLines, Assets& assets,
                                    Log& log) {
    ContentReport report;
    const ContentPlace download = report.In("download");
    const auto& sheets = balance.charactersBalance;
    Table table;
    if (download.Require(sheets && sheets->size() >= _authored.size(), "charactersBalance", "lacks a timeline"))
        for (std::size_t id = 0; id < _authored.size(); ++id)
            table.push_back(ReadSheet(download.Item("charactersBalance", id), (*sheets)[id].charactersData,
                                      _authored[id], timeLines.timeLines.at(id), assets));

    if (!report.Problems().empty()) {
        log.Error("The balance was refused: {}", report.Summary());
        return false;
    }
    // Appending to a deque leaves references to its elements valid, so records handed out earlier
    // survive; a vector could move its tables.
    _overrides.push_back(std::move(table));
    return true;
}
