/*
 * Runs the free crystals offer as a cycle: ads are counted, the reward is paid, a cooldown passes,
 * and the count starts again. `ReInit` settles what the save says is due, lets `ReadyAhead` choose
 * the caption, and starts the wait that belongs to it. Each wait ends in `ReInit`, so the button
 * moves on by itself while it is enabled. The watch count and the reward time live in the save,
 * not in this object.
 */
#include "game/ui/main_menu/shop/RewardedWatchShopButton.h"

#include "game/core/DateTimeService.h"
#include "game/core/SaveData.h"
#include "game/services/ads/AdsService.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

RewardedWatchShopButton::RewardedWatchShopButton(Node& node, const GameServices& services)
    : ShopButton(node, services) {
    BuildLayout();
    SetButton(*_button);
    _rewardLabel->SetText(WithEmoji(Emoji::Crystal, fmt::format("+{}", DefaultRewardCount)));
}

void RewardedWatchShopButton::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &RewardedWatchShopButton::ReInit);
    ReInit();
}

void RewardedWatchShopButton::ReInit() {
    _tasksWhileEnabled.Cancel();
    // Paying comes before the caption is chosen: it clears the count and stamps the time, so this
    // same pass already shows the cooldown.
    if (Save().shopCrystalsRewardWatchedTimes >= WatchNeededForReward)
        GrantCrystals();
    // Has to precede the cooldown check, which measures from this same stored time.
    if (_services.dateTimeService.BringBackToNow(Save().lastShopCrystalsRewardTime))
        WriteSave();

    ReadyAhead();
    // The wait follows from the caption that was just activated, so the two cannot disagree. The
    // ad counter starts no wait.
    if (_timerLabel->IsActive())
        _tasksWhileEnabled.Start(RemainingTimeCoroutine(RemainingCooldown()));
    else if (_loadingLabel->IsActive())
        _tasksWhileEnabled.Start(CheckAdAvailabilityCoroutine());
}

void RewardedWatchShopButton::ReadyAhead() {
    if (RemainingCooldown() > 0) {
        ShowCaption(_timerLabel);
        UpdateEstimateTime(RemainingCooldown());
    } else if (_services.adsService.IsRewardedAdReady()) {
        ShowCaption(_rewardedWatchedLabel);
        _rewardedWatchedLabel->SetText(
            WithEmoji(Emoji::Video, fmt::format("{}/{}", Save().shopCrystalsRewardWatchedTimes, WatchNeededForReward)));
    } else {
        ShowCaption(_loadingLabel);
    }
}

std::int64_t RewardedWatchShopButton::RemainingCooldown() const {
    // Two hours after a reward, 43200 - 7200 leaves 36000 seconds; after thirteen hours the result
    // is -3600, which counts as over.
    return RewardCooldownSeconds - _services.dateTimeService.GetTimeFromInSeconds(Save().lastShopCrystalsRewardTime);
}

void RewardedWatchShopButton::GrantCrystals() {
    Save().shopCrystalsRewardWatchedTimes = 0;
    Save().lastShopCrystalsRewardTime = _services.dateTimeService.GetTimeStamp();
    // Runs when the animation completes, and writes the save with the cleared count and the new
    // time in it.
    const auto onArrived = [this] {
        Fire<UpdateShopCoinsButtonsSignal>();
        WriteSave();
    };
    Fire(GiveResourcesWithAnimationSignal{
        .ResourceType = ResourceType::Crystals, .Count = DefaultRewardCount, .OnComplete = onArrived});
}

void RewardedWatchShopButton::ShowCaption(const Label* caption) {
    for (Label* label : {_loadingLabel, _timerLabel, _rewardedWatchedLabel})
        label->SetActive(label == caption);

    const bool isReady = caption == _rewardedWatchedLabel;
    _button->SetColor(isReady ? ButtonColor::Blue : ButtonColor::Gray);
    _button->SetInteractable(isReady);
}

Task RewardedWatchShopButton::RemainingTimeCoroutine(std::int64_t remainingSeconds) {
    while (remainingSeconds > 0) {
        // The second is taken off before it is drawn: from 3 the label shows 2, 1 and 0, each for
        // a second, and the refresh follows after three.
        UpdateEstimateTime(--remainingSeconds);
        co_await GameSeconds(1);
    }
    ReInit();
}

Task RewardedWatchShopButton::CheckAdAvailabilityCoroutine() {
    while (!_services.adsService.IsRewardedAdReady())
        co_await RealSeconds(1);
    ReInit();
}

void RewardedWatchShopButton::UpdateEstimateTime(std::int64_t seconds) {
    // 3599 seconds are still shown as minutes and seconds, 3600 as hours and minutes.
    _timerLabel->SetText(seconds < SecondsInHour ? MinutesAndSeconds(_services.localization, seconds)
                                                 : HoursAndMinutes(_services.localization, seconds));
}
