/*
 * Declares a RemoteConfigProvider that needs no network, since Activate copies the configured
 * values into its own map.
 */
#pragma once

#include "engine/tasks/TaskScope.h"
#include "game/services/analytics/AnalyticsProviders.h"

#include <map>

class Device;

/// A remote configuration that "fetches" the values given in the settings.
class LocalRemoteConfig : public RemoteConfigProvider {
public:
    using Values = std::map<std::string, std::int64_t>;

    LocalRemoteConfig(const Values& configured, const Device& device, Scheduler& scheduler);

    void SetDefault(const std::string& key, std::int64_t value, ProviderResult onDone) override;
    void Fetch(ProviderResult onDone) override;
    void Activate() override;
    std::int64_t GetInteger(const std::string& key) const override;
    std::string LastFetchTime() const override;

private:
    // Held by reference, so the map must outlive this object, and Activate copies what it holds at
    // that moment.
    const Values& _configured;
    const Device& _device;
    Values _active;
    // Stays 0 until the first Fetch, which LastFetchTime prints as the start of the Unix epoch.
    std::int64_t _lastFetchTime = 0;
    TaskScope _tasks;
};
