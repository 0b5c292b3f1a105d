/*
 * Lists the members of the reward calendar for a visitor, from the calendar through its days down
 * to single items.
 */
#include "game/content/DailyRewardDataSO.h"

#include "engine/base/RecordVisitor.h"

void DailyRewardItem::Fields(RecordVisitor& field) {
    field("resourceType", resourceType);
    field("amountType", amountType);
    field("minAmount", minAmount);
    field("maxAmount", maxAmount);
    field("weight", weight);
    field("icon", icon);
    field("labelLocalizationKey", labelLocalizationKey);
}

void DailyRewardSO::Fields(RecordVisitor& field) {
    field("giveOneRandomItem", giveOneRandomItem);
    field("surpriseIcon", surpriseIcon);
    field("items", items);
}

void DailyRewardDataSO::Fields(RecordVisitor& field) {
    field("unlockSessionsCount", unlockSessionsCount);
    field("dayRewards", dayRewards);
    // Has the same type as an entry of `dayRewards`, so a change to `DailyRewardSO::Fields`
    // affects both.
    field("everyDayReward", everyDayReward);
}
