#pragma once

#include "game/ui/main_menu/shop/ShopButton.h"

#include <cstdint>

/// Pays crystals for every second watched ad, and then rests for half a day.
class RewardedWatchShopButton : public ShopButton {
public:
    static constexpr int RewardCooldownSeconds = 12 * 60 * 60;
    static constexpr int WatchNeededForReward = 2;
    static constexpr int DefaultRewardCount = 15;

    RewardedWatchShopButton(Node& node, const GameServices& services);

    /// Also pays the crystals when they are due.
    void ReInit() override;
    /// Shows the caption that `ReInit` would, while the page is hidden: it neither pays nor waits.
    void ReadyAhead();

private:
    void BuildLayout();
    void OnEnable() override;

    void GrantCrystals();
    /// In seconds; not above zero once the crystals can be earned again.
    std::int64_t RemainingCooldown() const;
    /// The button has one caption at a time, and takes taps only under the ad counter.
    void ShowCaption(const Label* caption);
    Task RemainingTimeCoroutine(std::int64_t remainingSeconds);
    Task CheckAdAvailabilityCoroutine();
    void UpdateEstimateTime(std::int64_t seconds);

    ThemedButton* _button = nullptr;
    Label* _loadingLabel = nullptr;
    Label* _timerLabel = nullptr;
    Label* _rewardedWatchedLabel = nullptr;
};
