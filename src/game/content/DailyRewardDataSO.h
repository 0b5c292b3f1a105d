#pragma once

#include "game/content/ResourceType.h"

#include <string>
#include <vector>

class RecordVisitor;

enum class DailyRewardAmountType { Fixed, EvolutionPricePercent };

struct DailyRewardItem {
    ResourceType resourceType = ResourceType::None;
    DailyRewardAmountType amountType = DailyRewardAmountType::Fixed;
    float minAmount = 0;
    float maxAmount = 0;
    /// Its share of the chance when one item is picked.
    float weight = 1;
    std::string icon;
    /// May be empty.
    std::string labelLocalizationKey;

    void Fields(RecordVisitor& field);
};

/// The reward of one day: all of its items, or one of them at random.
struct DailyRewardSO {
    bool giveOneRandomItem = false;
    std::string surpriseIcon;
    std::vector<DailyRewardItem> items;

    void Fields(RecordVisitor& field);
};

/// The calendar of rewards for coming back day after day.
struct DailyRewardDataSO {
    /// The launch of the game from which it is on.
    int unlockSessionsCount = 2;
    std::vector<DailyRewardSO> dayRewards;
    /// For every day past the list.
    DailyRewardSO everyDayReward;

    void Fields(RecordVisitor& field);
};

/// An item with its amount rolled.
struct DailyRewardGrant {
    ::ResourceType ResourceType = ::ResourceType::None;
    int Count = 0;
};
