#include "game/content/Content.h"

#include "engine/base/Record.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentChecks.h"

// Reads every catalogue first and checks the numbers afterwards, since the check takes the whole
// content. The report collects what it finds, and `ThrowIfAny` stops faulty content from being
// returned.
Content Content::Load(const std::filesystem::path& assetsFolder) {
    const auto read = [&]<class T>(T& value, const std::string& file) {
        value = ReadRecordFile<T>(assetsFolder, file);
    };

    Content content;
    CharactersDataSO::Table units;
    // Units and timeline are appended in the same pass, so one index, the timeline id, fits both
    // lists and the order of `TimeLineNames`.
    for (std::size_t id = 0; id < DataFiles::TimeLineNames.size(); ++id) {
        read(units.emplace_back(), DataFiles::Units(id));
        read(content.timeLines.timeLines.emplace_back(), DataFiles::TimeLine(id));
    }
    content.characters = CharactersDataSO(std::move(units));
    read(content.skills, DataFiles::Skills);
    read(content.cards, DataFiles::Cards);
    read(content.shop, DataFiles::Shop);
    read(content.dailyRewards, DataFiles::DailyRewards);
    read(content.tutorial, DataFiles::Tutorial);
    read(content.hints, DataFiles::Hints);
    read(content.sounds, DataFiles::Sounds);
    read(content.analytics, DataFiles::Analytics);
    read(content.links, DataFiles::Links);

    ContentReport report;
    CheckNumbers(content, report);
    report.ThrowIfAny();
    return content;
}
