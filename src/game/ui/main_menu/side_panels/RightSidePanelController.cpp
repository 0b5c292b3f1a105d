/*
 * Makes the gift depend on the daily reward feature, and answers a press with a click sound and
 * the reward screen, both by signal.
 */
#include "game/ui/main_menu/side_panels/RightSidePanelController.h"

#include "engine/base/SignalBus.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/signals/EffectSignals.h"
#include "game/signals/ScreenSignals.h"

void RightSidePanelController::Init() {
    // The condition is asked anew each time a mode is applied, so a change in availability shows
    // at the next `ShowForMode`.
    View().DailyRewardPlace().SetAvailabilityCondition(
        [&service = _services.dailyRewardService] { return service.IsFeatureAvailable(); });
    _openPressed = View().DailyRewardWidget().OnOpenButtonPressed.Subscribe(
        this, &RightSidePanelController::OnDailyRewardButtonPressed);
}

void RightSidePanelController::OnDailyRewardButtonPressed() {
    _services.signalBus.Fire(PlaySoundSignal{SoundType::UiClick});
    _services.signalBus.Fire(ShowScreenSignal{ScreenType::DailyReward});
}
