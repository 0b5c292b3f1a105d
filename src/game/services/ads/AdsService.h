#pragma once

#include "engine/base/Subscription.h"
#include "engine/tasks/TaskScope.h"
#include "game/content/AdReward.h"

#include <string>

class AdProvider;
class AnalyticsService;
class DateTimeService;
class Log;
class SaveLoadService;
class SharedData;
class SignalBus;
struct AdsSettings;
struct Runtime;

/// Keeps one rewarded ad loaded, shows it on request, and grants what a watched ad has earned.
class AdsService {
public:
    AdsService(AdProvider& provider, const AdsSettings& settings, SignalBus& signalBus, SharedData& sharedData,
               SaveLoadService& saveLoadService, const DateTimeService& dateTimeService,
               AnalyticsService& analyticsService, Runtime& runtime);

    void Init();
    /// Takes no more requests by signal. An ad that is already showing still pays.
    void Dispose() { _requests.Clear(); }

    bool IsRewardedAdReady() const;
    /// Without a loaded ad the request is dropped, and the caller is not told.
    void ShowRewarded(const AdReward& reward);
    void ShowMediationDebugger();

private:
    void OnProviderInitialized();
    void LoadRewarded();
    void OnLoadFailed(const std::string& error);

    void OnRewardedWatched(const std::string& placement);
    bool CanGrant(const AdReward& reward) const;
    void Grant(const AdReward& reward);
    void GrantMeat(int amount);
    void ReportWatched(const std::string& eventName);
    void ReportMilestone();

    AdProvider& _provider;
    const AdsSettings& _settings;
    SignalBus& _signalBus;
    SharedData& _sharedData;
    SaveLoadService& _saveLoadService;
    const DateTimeService& _dateTimeService;
    AnalyticsService& _analyticsService;
    Log& _log;

    /// Loads that have failed in a row.
    int _retryAttemptReward = 0;
    TaskScope _retry;
    Subscriptions _providerCallbacks;
    Subscriptions _requests;
};
