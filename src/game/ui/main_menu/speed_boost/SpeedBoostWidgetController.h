#pragma once

#include "engine/base/Subscription.h"
#include "engine/tasks/TaskScope.h"
#include "game/ui/GameServices.h"

#include <cstdint>

class SpeedBoosterWidgetView;

/// Five minutes at one and a half times the speed for watching an ad, twice a day. A running boost is not saved.
class SpeedBoostWidgetController {
public:
    SpeedBoostWidgetController(SpeedBoosterWidgetView& view, const GameServices& services);

    /// Whenever the menu is enabled and disabled; a boost runs on in between.
    void Init();
    void Dispose();

    void OnLevelStarted();
    void TurnOffSpeedBoost();

private:
    void StartCountAnewOnNewDay();
    bool NeedToShow(bool inGame);
    void ShowInActiveStateIfNeeded(bool onStartGame);
    void OnSpeedBoostStartedSignalReceived();
    void StartTimerLogic();
    Task CountDown();
    void OnTimerEnd();
    /// Keeps the end within a boost's length of now.
    int SecondsLeft();

    SpeedBoosterWidgetView& _view;
    const GameServices& _services;
    /// A stamp of `DateTimeService`; 0 while no boost runs.
    std::int64_t _speedBoostEndTime = 0;
    TaskScope _timer;
    Subscriptions _subscriptions;
};
