/*
 * Runs a chain of callbacks in which an empty error text lets the next step start: the provider,
 * the remote defaults, then the fetch. The branch index is read into the shared data once the
 * defaults are set and again after a successful fetch. The callbacks are bound to `this`, so the
 * object must outlive the calls it has begun.
 */
#include "game/app/AnalyticsStartUp.h"

#include "engine/base/Log.h"
#include "engine/base/Quoted.h"
#include "engine/base/SignalBus.h"
#include "game/core/Amounts.h"
#include "game/core/SharedData.h"
#include "game/signals/FlowSignals.h"

namespace {

constexpr const char* BranchIndexKey = "branch_index";

} // namespace

AnalyticsStartUp::AnalyticsStartUp(AnalyticsProvider& analytics, RemoteConfigProvider& remoteConfig,
                                   SharedData& sharedData, SignalBus& signalBus, Log& log)
    : _analytics(analytics), _remoteConfig(remoteConfig), _sharedData(sharedData), _signalBus(signalBus), _log(log) {}

void AnalyticsStartUp::Start() {
    _analytics.Start(std::bind_front(&AnalyticsStartUp::InitializeRemoteConfig, this));
}

void AnalyticsStartUp::InitializeRemoteConfig(const std::string& startError) {
    if (!startError.empty()) {
        _log.Error("The analytics service could not start: {}", Quoted(startError));
        return;
    }
    // Set before the signal is fired, so that its handlers already find the flag on.
    _sharedData.IsAnalyticsInitialized = true;
    _log.Info("The analytics service is ready");
    _signalBus.Fire<AnalyticsInitializedSignal>();
    _remoteConfig.SetDefault(BranchIndexKey, 0, std::bind_front(&AnalyticsStartUp::FetchData, this));
}

void AnalyticsStartUp::FetchData(const std::string& defaultsError) {
    if (!defaultsError.empty()) {
        _log.Error("Failed to set Remote Config defaults.");
        return;
    }
    _log.Info("Remote Config defaults set.");
    ReadBranchIndex();
    _log.Info("Fetching data...");
    _remoteConfig.Fetch(std::bind_front(&AnalyticsStartUp::FetchComplete, this));
}

void AnalyticsStartUp::FetchComplete(const std::string& fetchError) {
    // A failed fetch leaves the branch index as it was read after the defaults were set.
    if (!fetchError.empty()) {
        _log.Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", Quoted(fetchError));
        return;
    }
    // Has to come before the second read, which is meant to see the fetched values.
    _remoteConfig.Activate();
    _log.Info("Remote data loaded and ready for use. Last fetch time {}.", _remoteConfig.LastFetchTime());
    ReadBranchIndex();
}

void AnalyticsStartUp::ReadBranchIndex() {
    _sharedData.RemoteConfigBranchIndex = SaturatingAdd(0, _remoteConfig.GetInteger(BranchIndexKey));
    _log.Info("Remote Config branch index: {}", _sharedData.RemoteConfigBranchIndex);
}
