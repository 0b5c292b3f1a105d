/*
 * Checks how a battle's collected coins become the coins shown, the card's share of them and the
 * doubled credit.
 */
#include "game/ui/result/BattleReward.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleReward, ConsolesAppliesTheCardAndDoubles) {
    constexpr int Most = std::numeric_limits<int>::max();
    struct Case {
        int collected;
        float cardProfit;
        int coins, cardBonus, credited;
    };
    // 150 coins at 1.03 make 154.5, which counts as 154, so the bonus is 4 and the credit 308.
    // Near the top of int the sums stop at Most instead of overflowing.
    for (const Case& c : {Case{0, 0, 4, 0, 8},
                          {37, 0, 37, 0, 74},
                          {100, 1.03f, 103, 3, 206},
                          {50, 1.09f, 54, 4, 108},
                          {150, 1.03f, 154, 4, 308},
                          {1, 1.03f, 1, 0, 2},
                          {Most - 5, 1.03f, Most, 5, Most}}) {
        SCOPED_TRACE(c.collected);
        const BattleReward reward = BattleReward::Of(c.collected, 7, c.cardProfit);
        EXPECT_EQ(reward.coins, c.coins);
        EXPECT_EQ(reward.cardBonus, c.cardBonus);
        EXPECT_EQ(reward.Credited(), c.credited);
    }
}

} // namespace
