#pragma once

/// Where a rewarded ad is offered. The number is the first digit of the ad's placement text.
enum class RewardedAdPlacementType { Revive, Coins, Energy, Meat, WinX2, SpeedBoost, SkillUnblock, ShopCrystals };

/// What watching an ad earns.
struct AdReward {
    RewardedAdPlacementType placementType = RewardedAdPlacementType::Revive;
    /// An amount, or the id of the skill to unblock.
    int count = 0;

    bool operator==(const AdReward&) const = default;
};
