#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "game/services/analytics/AnalyticsProviders.h"

#include <filesystem>
#include <fstream>

class Device;

/// Analytics and attribution that never leave the machine: a JSON line per event in `analytics.jsonl`. A full file
/// becomes `analytics.old.jsonl`, in place of the one before.
class LocalAnalytics : public AnalyticsProvider, public AttributionProvider {
public:
    static constexpr std::streamoff LargestFile = 256 * 1024;

    /// Writes nothing when `folder` is empty.
    LocalAnalytics(std::filesystem::path folder, const Device& device, Scheduler& scheduler);

    /// Raised for the named events, not for attribution.
    Event<const AnalyticsEvent&> Logged;

    void Start(ProviderResult onDone) override;
    void LogEvent(const AnalyticsEvent& event) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void Append(std::string_view service, const AnalyticsEvent& event);

    std::filesystem::path _folder;
    const Device& _device;
    std::ofstream _file;
    TaskScope _tasks;
};
