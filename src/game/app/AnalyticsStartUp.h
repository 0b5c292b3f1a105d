#pragma once

#include "game/services/analytics/AnalyticsProviders.h"

class Log;
class SharedData;
class SignalBus;

/// Brings up the analytics provider and then the remote configuration, in the background. A failure is logged, and
/// the game goes on with the defaults.
class AnalyticsStartUp {
public:
    AnalyticsStartUp(AnalyticsProvider& analytics, RemoteConfigProvider& remoteConfig, SharedData& sharedData,
                     SignalBus& signalBus, Log& log);

    void Start();

private:
    void InitializeRemoteConfig(const std::string& startError);
    void FetchData(const std::string& defaultsError);
    void FetchComplete(const std::string& fetchError);
    void ReadBranchIndex();

    AnalyticsProvider& _analytics;
    RemoteConfigProvider& _remoteConfig;
    SharedData& _sharedData;
    SignalBus& _signalBus;
    Log& _log;
};
