/*
 * Offers a speed boost for a rewarded ad, runs its countdown and limits how many can be taken in a
 * day. A press on the view only asks for the ad; the boost begins when SpeedBoostStartedSignal
 * arrives. The end time is the main state: 0 means no boost, anything else is the timestamp at
 * which it ends. The countdown works from that timestamp and not from its own ticks, so it can be
 * cancelled and started again without losing its place. When it runs out, the speed goes back and
 * a new offer may appear.
 */
#include "game/ui/main_menu/speed_boost/SpeedBoostWidgetController.h"

#include "engine/scene/Runtime.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/signals/AdsSignals.h"
#include "game/ui/main_menu/speed_boost/SpeedBoosterWidgetView.h"

namespace {

constexpr std::int64_t SpeedBoostDuration = 300;
// Handed over as the extra on top of normal speed; 0 takes the boost away.
constexpr float ExtraSpeed = 0.5f;
constexpr int BoostsPerDay = 2;
constexpr int FirstBattleWithOffer = 5;
constexpr int BouncingOffers = 3;

} // namespace

SpeedBoostWidgetController::SpeedBoostWidgetController(SpeedBoosterWidgetView& view, const GameServices& services)
    : _view(view), _services(services), _timer(view.GetRuntime().scheduler) {}

void SpeedBoostWidgetController::Init() {
    SignalBus& signalBus = _services.signalBus;
    _subscriptions += _view.OnActivateButtonPressed.Subscribe([&signalBus] {
        signalBus.Fire(ShowRewardedSignal{{RewardedAdPlacementType::SpeedBoost, 1}});
    });
    _subscriptions += signalBus.Subscribe<SpeedBoostStartedSignal>(
        this, &SpeedBoostWidgetController::OnSpeedBoostStartedSignalReceived);

    // Dispose cancels the timer but keeps the end time, so a boost that was running is picked up
    // here with the time it has left.
    if (_speedBoostEndTime == 0)
        ShowInActiveStateIfNeeded(false);
    else
        StartTimerLogic();
}

void SpeedBoostWidgetController::Dispose() {
    _timer.Cancel();
    _subscriptions.Clear();
}

// A running boost carries over into the new level, and its display is left alone.
void SpeedBoostWidgetController::OnLevelStarted() {
    if (_speedBoostEndTime == 0)
        ShowInActiveStateIfNeeded(true);
}

// Ends the boost early. Unlike OnTimerEnd it fires no SpeedBoostEndedSignal and makes no new
// offer.
void SpeedBoostWidgetController::TurnOffSpeedBoost() {
    _timer.Cancel();
    _speedBoostEndTime = 0;
    _services.sharedData.SetSpeedBoostTimeScale(0);
    _view.UpdateActiveStatus(false);
}

// Must run before the day's count is read or raised, or yesterday's boosts would count against
// today.
void SpeedBoostWidgetController::StartCountAnewOnNewDay() {
    SaveData& save = _services.sharedData.SaveData;
    if (_services.dateTimeService.IsNewDaySince(save.lastSpeedBoostUsedTime, save.latestSpeedBoostUsedTime))
        save.speedBoostTimeUsedTodayTimes = 0;
    // Today's boosts were taken before the clock was set back, how many is not kept: none is offered again today.
    else if (_services.dateTimeService.Today() == DateTimeService::DateOf(save.latestSpeedBoostUsedTime))
        save.speedBoostTimeUsedTodayTimes = std::max(save.speedBoostTimeUsedTodayTimes, BoostsPerDay);
}

// Also updates the day's count, so it is more than a query. A level start passes true for
// `inGame`, so the answer does not depend on the shared flag being set by then.
bool SpeedBoostWidgetController::NeedToShow(bool inGame) {
    StartCountAnewOnNewDay();
    const SaveData& save = _services.sharedData.SaveData;
    return save.speedBoostTimeUsedTodayTimes < BoostsPerDay && (inGame || _services.sharedData.InGame) &&
           save.playedTimes >= FirstBattleWithOffer;
}

void SpeedBoostWidgetController::ShowInActiveStateIfNeeded(bool onStartGame) {
    if (!NeedToShow(onStartGame)) {
        _view.UpdateActiveStatus(false);
        return;
    }
    _view.SetInActiveState();
    // Only an offer made at a level's start counts as shown; one that returns after a boost
    // neither bounces nor adds to the count.
    if (!onStartGame)
        return;

    int& timesShown = _services.sharedData.SaveData.speedBoostIconShowTimes;
    // The count is tested before it is credited: a stored 0, 1 or 2 bounces, and 3 no longer does.
    if (timesShown < BouncingOffers)
        _view.ShowBounceAnimation();
    Credit(timesShown);
    _services.saveLoadService.SaveData();
}

void SpeedBoostWidgetController::OnSpeedBoostStartedSignalReceived() {
    // Midnight may have passed since the offer appeared.
    StartCountAnewOnNewDay();
    SaveData& save = _services.sharedData.SaveData;
    Credit(save.speedBoostTimeUsedTodayTimes);
    _services.dateTimeService.StampDailyAllowance(save.lastSpeedBoostUsedTime);
    _services.saveLoadService.SaveData();

    // The end time has to be set before the countdown starts, as CountDown checks the time left at
    // once and would end the boost on a 0.
    _speedBoostEndTime = _services.dateTimeService.GetTimeStamp() + SpeedBoostDuration;
    _services.sharedData.SetSpeedBoostTimeScale(ExtraSpeed);
    StartTimerLogic();
}

void SpeedBoostWidgetController::StartTimerLogic() {
    _view.UpdateActiveStatus(true);
    // Restart, so that a boost begun during another does not leave two countdowns running.
    _timer.Restart(CountDown());
}

// The time left is read from the clock on each pass, so a late tick or a pause in the app does not
// lengthen the boost.
Task SpeedBoostWidgetController::CountDown() {
    while (SecondsLeft() > 0) {
        _view.UpdateEstimateTime(SecondsLeft());
        co_await RealSeconds(1);
    }
    OnTimerEnd();
}

void SpeedBoostWidgetController::OnTimerEnd() {
    _services.signalBus.Fire<SpeedBoostEndedSignal>();
    _view.UpdateEstimateTime(0);
    // Cleared before the offer is decided, so a level started from here on sees no boost running.
    // The offer comes back only if the day's limit still allows it.
    _speedBoostEndTime = 0;
    _services.sharedData.SetSpeedBoostTimeScale(0);
    ShowInActiveStateIfNeeded(false);
}

// May move the end time, not just read it. With an end of 1300 and the clock set back from 1000 to
// 400, 900 seconds would be left; the end becomes 700 instead, which leaves 300. The result can be
// negative once the end has passed.
int SpeedBoostWidgetController::SecondsLeft() {
    const std::int64_t now = _services.dateTimeService.GetTimeStamp();
    // A clock set back since the start would stretch the boost by as much.
    _speedBoostEndTime = std::min(_speedBoostEndTime, now + SpeedBoostDuration);
    return TruncateToInt(static_cast<double>(_speedBoostEndTime - now));
}
