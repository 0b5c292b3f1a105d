/*
 * Runs the cycle of a rewarded ad: load, show, grant, load again. Init starts the provider, whose
 * ready event hooks up the remaining callbacks and asks for the first ad. Closing an ad or failing
 * to display it asks for the next, and a failed load is retried after a growing wait. The reward
 * travels as placement text and comes back when the ad is watched, so nothing about a pending
 * reward is kept here.
 */
#include "game/services/ads/AdsService.h"

#include "engine/base/Quoted.h"
#include "engine/base/SignalBus.h"
#include "engine/scene/Runtime.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/services/Settings.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/AdProvider.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/RefreshSignals.h"

namespace {

/// The wait before a retry doubles this many times, up to 64 seconds.
constexpr int MaxRetryDoublings = 6;

} // namespace

AdsService::AdsService(AdProvider& provider, const AdsSettings& settings, SignalBus& signalBus, SharedData& sharedData,
                       SaveLoadService& saveLoadService, const DateTimeService& dateTimeService,
                       AnalyticsService& analyticsService, Runtime& runtime)
    : _provider(provider), _settings(settings), _signalBus(signalBus), _sharedData(sharedData),
      _saveLoadService(saveLoadService), _dateTimeService(dateTimeService), _analyticsService(analyticsService),
      _log(runtime.log), _retry(runtime.scheduler) {}

void AdsService::Init() {
    _log.Info("Starting the ad provider");
    // Subscribed before Start, so that the answer cannot be missed however soon the provider gives
    // it.
    _providerCallbacks += _provider.Initialized.Subscribe(this, &AdsService::OnProviderInitialized);
    _provider.SetSdkKey(_settings.sdkKey);
    _provider.Start();
    _provider.SetUserConsent(true);
    _provider.SetDoNotSell(false);
    _provider.SetMuted(true);
    _requests += _signalBus.Subscribe<ShowRewardedSignal>(
        [this](const ShowRewardedSignal& signal) { ShowRewarded(signal.reward); });
}

bool AdsService::IsRewardedAdReady() const {
    return _provider.IsRewardedReady(_settings.rewardUnitId);
}

void AdsService::ShowRewarded(const AdReward& reward) {
    const std::string placement = PlacementOf(reward);
    if (_sharedData.CheatAds) {
        // Skips the ad but joins the path of a real one, so the checks, the counters, the save and
        // the signals apply here too.
        OnRewardedWatched(placement);
    } else if (IsRewardedAdReady()) {
        _provider.ShowRewarded(_settings.rewardUnitId, placement);
        _log.Info("MobileADS ShowRewarded");
    } else {
        _log.Info("Reward is not ready");
    }
}

void AdsService::ShowMediationDebugger() {
    _provider.ShowMediationDebugger();
}

void AdsService::OnProviderInitialized() {
    _providerCallbacks += _provider.Loaded.Subscribe([this] { _retryAttemptReward = 0; });
    _providerCallbacks += _provider.LoadFailed.Subscribe(this, &AdsService::OnLoadFailed);
    _providerCallbacks += _provider.RevenuePaid.Subscribe(&_analyticsService, &AnalyticsService::SendAdEvent);
    _providerCallbacks += _provider.Hidden.Subscribe(this, &AdsService::LoadRewarded);
    _providerCallbacks += _provider.DisplayFailed.Subscribe(this, &AdsService::LoadRewarded);
    _providerCallbacks +=
        _provider.RewardReceived.Subscribe([this](const AdInfo& adInfo) { OnRewardedWatched(adInfo.placement); });
    LoadRewarded();
    _log.Info("The ad provider is initialised");
}

void AdsService::LoadRewarded() {
    _provider.LoadRewarded(_settings.rewardUnitId);
}

void AdsService::OnLoadFailed(const std::string& error) {
    _analyticsService.SendEvent(AnalyticsEventType::RewardedError);
    Credit(_retryAttemptReward);
    // The failure is counted first, so the first wait is 1 << 1 = 2 seconds, the third 1 << 3 = 8,
    // and from the sixth on it stays at 1 << 6 = 64. The cap also keeps the shift within an int
    // during a long outage. A successful load sets the count back to 0.
    const int delay = 1 << std::min(MaxRetryDoublings, _retryAttemptReward);
    _retry.After(RealSeconds(static_cast<float>(delay)), [this] {
        LoadRewarded();
        _log.Info("QQQ RETRYING LOAD REWARDED");
    });
    _log.Info("QQQ FAIL, ERROR = {} TO LOAD REWARDED, RETRYING AFTER {}!", Quoted(error), delay);
}

void AdsService::OnRewardedWatched(const std::string& placement) {
    const std::optional<AdReward> reward = ParsePlacement(placement);
    // A refused placement returns before the total is raised, so it is neither counted nor saved
    // nor signalled.
    if (!reward || !CanGrant(*reward)) {
        _log.Error("A watched ad earns nothing: its placement {} names no reward", Quoted(placement));
        return;
    }

    Grant(*reward);
    // The total must rise before the save, which would otherwise miss this ad, and before
    // ReportMilestone, which compares it with exact values.
    Credit(_sharedData.SaveData.rewardedWatchedCount);
    _saveLoadService.SaveData();
    ReportMilestone();
    _signalBus.Fire<RewardedWatchedSignal>();
}

// For SkillUnblock the count is an index into skillsData, which Grant uses without a further
// check: with 5 skills, 4 passes and 5 is refused. It cannot be negative, since ParsePlacement
// accepts digits only.
bool AdsService::CanGrant(const AdReward& reward) const {
    return reward.placementType != RewardedAdPlacementType::SkillUnblock ||
           reward.count < std::ssize(_sharedData.SaveData.skillsData);
}

// The rewarded cases save their own counter before firing a signal, so listeners run with the
// change already in the save data.
void AdsService::Grant(const AdReward& reward) {
    SaveData& save = _sharedData.SaveData;
    switch (reward.placementType) {
    case RewardedAdPlacementType::Meat: GrantMeat(reward.count); break;
    case RewardedAdPlacementType::SpeedBoost:
        Credit(save.rewardedSpeedBoostWatchedCount);
        _saveLoadService.SaveData();
        ReportWatched("rewarded_watched_speed_boost");
        _signalBus.Fire<SpeedBoostStartedSignal>();
        break;
    case RewardedAdPlacementType::SkillUnblock:
        Credit(save.skillsData[reward.count].rewardedViewedCount);
        _saveLoadService.SaveData();
        _signalBus.Fire<UpdateSkillsScreenSignal>();
        break;
    case RewardedAdPlacementType::ShopCrystals:
        Credit(save.shopCrystalsRewardWatchedTimes);
        _saveLoadService.SaveData();
        _signalBus.Fire<UpdateShopCrystalsRewardButtonStatusSignal>();
        break;
    default: break;
    }
}

void AdsService::GrantMeat(int amount) {
    SaveData& save = _sharedData.SaveData;
    Credit(_sharedData.UsedMeatRewardedBonusInOneRound);
    Credit(save.meatRewardedUsedTodayTimes);
    save.lastMeatRewardedUsedTime = _dateTimeService.GetTimeStamp();
    save.playedWithoutUseMeatReward = 0;
    Credit(save.rewardedMeatWatchedCount);
    if (save.globalStage == 0 && _sharedData.CurrentTimeLineSaveData().enemyStageId == 1)
        Credit(save.meatRewardUsedOnFirstStageWhenEnemyIsSecondStage);
    _saveLoadService.SaveData();

    // The amount itself is not saved here: this signal carries it, and the counters above record
    // just that a reward was taken.
    _signalBus.Fire(MeatRewardAddSignal{amount});
    _signalBus.Fire<UpdateMeatRewardButtonStatusSignal>();
    ReportWatched("rewarded_watched_meat");
}

void AdsService::ReportWatched(const std::string& eventName) {
    _analyticsService.SendCustomAnalyticsEvent(
        eventName, fmt::format("Rewarded watched count: {}", _sharedData.SaveData.rewardedWatchedCount));
}

void AdsService::ReportMilestone() {
    using enum AnalyticsEventType;
    const SaveData& save = _sharedData.SaveData;
    const auto sendOnInstallDay = [&](AnalyticsEventType event) {
        if (_dateTimeService.GetTimeFromInSeconds(save.installDayTimeStamp) <= DateTimeService::SecondsInDay)
            _analyticsService.SendEvent(event);
    };
    // Each watched ad raises the total by one, so an exact match reports a milestone once: the
    // 10th ad sends one event, or two within a day of the install stamp, and the 11th sends none.
    switch (save.rewardedWatchedCount) {
    case 5: _analyticsService.SendEvent(Rewarded5); break;
    case 10:
        _analyticsService.SendEvent(Rewarded10);
        sendOnInstallDay(Rewarded10InstallDay);
        break;
    case 15: _analyticsService.SendEvent(Rewarded15); break;
    case 20:
        _analyticsService.SendEvent(Rewarded20);
        sendOnInstallDay(Rewarded20InstallDay);
        break;
    default: break;
    }
}
