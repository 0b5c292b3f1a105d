/*
 * Serves integer settings from memory: defaults and configured values meet in one active map,
 * which GetInteger reads. Fetch only stamps the time and reports back on the next frame;
 * configured values show once Activate has copied them in.
 */
#include "game/services/analytics/LocalRemoteConfig.h"

#include "engine/platform/Device.h"

#include <fmt/chrono.h>

LocalRemoteConfig::LocalRemoteConfig(const Values& configured, const Device& device, Scheduler& scheduler)
    : _configured(configured), _device(device), _tasks(scheduler) {}

void LocalRemoteConfig::SetDefault(const std::string& key, std::int64_t value, ProviderResult onDone) {
    // An existing key keeps its value, so a default that comes after Activate cannot undo a
    // configured one.
    _active.try_emplace(key, value);
    _tasks.After(NextFrame(), [onDone] { onDone({}); });
}

void LocalRemoteConfig::Fetch(ProviderResult onDone) {
    _lastFetchTime = _device.LocalTime();
    _tasks.After(NextFrame(), [onDone] { onDone({}); });
}

void LocalRemoteConfig::Activate() {
    for (const auto& [key, value] : _configured)
        _active[key] = value;
}

std::int64_t LocalRemoteConfig::GetInteger(const std::string& key) const {
    const auto found = _active.find(key);
    return found == _active.end() ? 0 : found->second;
}

std::string LocalRemoteConfig::LastFetchTime() const {
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(_lastFetchTime)));
}
