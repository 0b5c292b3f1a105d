/*
 * Records events on the local machine by appending them to a file as JSON lines. Both provider
 * interfaces meet in Append, which opens the file when needed, flushes each line and moves the
 * file aside once it is full.
 */
#include "game/services/analytics/LocalAnalytics.h"

#include "engine/platform/Device.h"

#include <nlohmann/json.hpp>

LocalAnalytics::LocalAnalytics(std::filesystem::path folder, const Device& device, Scheduler& scheduler)
    : _folder(std::move(folder)), _device(device), _tasks(scheduler) {}

void LocalAnalytics::Start(ProviderResult onDone) {
    _tasks.After(NextFrame(), [onDone] { onDone({}); });
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    Append("analytics", event);
    // Raised even when no folder is set and nothing is written.
    Logged(event);
}

void LocalAnalytics::TrackEvent(const std::string& token) {
    Append("attribution", {"event", {{"token", token}}});
}

void LocalAnalytics::TrackAdRevenue(const AdRevenue& revenue) {
    Append("attribution", {"ad_revenue",
                           {{"source", revenue.source},
                            {"revenue", revenue.revenue},
                            {"currency", revenue.currency},
                            {"network", revenue.network},
                            {"unit", revenue.unit},
                            {"placement", revenue.placement}}});
}

// A line that cannot be written is lost, which is no reason to trouble the game.
void LocalAnalytics::Append(std::string_view service, const AnalyticsEvent& event) {
    if (_folder.empty())
        return;
    using Json = nlohmann::ordered_json;
    Json line{
        {"time", _device.LocalTime()}, {"service", service}, {"name", event.name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);

    const std::filesystem::path path = _folder / "analytics.jsonl";
    if (!_file.is_open())
        _file.open(path, std::ios::app);
    // The replace handler substitutes invalid UTF-8 where dump would otherwise throw, and endl
    // flushes, so the line outlasts a crash of the game.
    _file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;

    const bool full = _file.tellp() >= LargestFile;
    // After a failed write, closing lets the next event try a fresh open. A full file is closed
    // first because some platforms refuse to rename an open one.
    if (full || !_file)
        _file.close();
    // If the rename fails, the next event appends to the same file and tries again.
    if (std::error_code ignored; full)
        std::filesystem::rename(path, _folder / "analytics.old.jsonl", ignored);
}
