#pragma once

#include "game/core/Amounts.h"

/// What a battle pays, won or lost.
struct BattleReward {
    /// `enemyDrop` is that of the enemy's first unit type; half of it consoles a player who collected nothing.
    /// `cardProfit` is the win-coins card's multiplier, or 0 without the card.
    static BattleReward Of(int collected, int enemyDrop, float cardProfit) {
        const int amount = collected != 0 ? collected : TruncateToInt(std::ceil(static_cast<float>(enemyDrop) * 0.5f));
        const int total = cardProfit > 0 ? RoundToInt(cardProfit * static_cast<float>(amount)) : amount;
        return {total, total - amount};
    }

    /// Every reward is doubled on its way to the bank.
    int Credited() const { return SaturatingAdd(coins, coins); }

    int coins = 0;
    /// The card's share of `coins`.
    int cardBonus = 0;
};
