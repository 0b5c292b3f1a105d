#pragma once

#include "game/content/AdReward.h"

// Rewarded ads and what they earn.

struct ShowRewardedSignal {
    AdReward reward;
};

/// After any rewarded ad.
struct RewardedWatchedSignal {};

/// Adds food to the running battle.
struct MeatRewardAddSignal {
    int MeatAmount = 0;
};

struct SpeedBoostStartedSignal {};
struct SpeedBoostEndedSignal {};
