/*
 * Spends coins one purchase at a time, choosing afresh after each because a purchase changes both
 * the coins and what is on offer. `BuyOne` goes through its choices in order of priority and reads
 * the game's state, while `Buy` does the tapping and checks that it had an effect. A false from
 * `BuyOne` ends the spending, whether nothing is affordable or the coins are being saved.
 */
#include "tools/playtest/autoplay/CoinSpending.h"

#include "tools/playtest/autoplay/MenuHands.h"

namespace {

using Page = MainMenuSubScreenType;

/// With this share of a unit's price in hand, the player saves for it.
constexpr double SavingShare = 0.7;
/// The base is strengthened while that costs less than this share of the next food upgrade.
constexpr double HealthShare = 0.35;

class CoinSpender {
public:
    explicit CoinSpender(MenuHands& hands) : _hands(hands), _shared(hands.Game().sharedData) {}

    /// False when there is nothing more to buy.
    bool BuyOne() {
        if (_shared.CanEvaluate() && _hands.CanOpen(Page::Evolution))
            return Buy(Page::Evolution, "EvaluateButton");
        // Buys nothing more, even if affordable, so that the coins gather for evolving. While the
        // evolution page cannot be opened, spending goes on below.
        if (HasBeatenOwnStage() && _hands.CanOpen(Page::Evolution))
            return false;
        if (const auto unit = NextUnit(); unit && _hands.CanOpen(Page::Upgrades)) {
            const std::int64_t price = _shared.GetCharacterUnlockCostOnCurrentStageByOrder(*unit);
            // At a price of 1000, a player with 1000 coins buys, one with 700 to 999 waits, and
            // one with 699 goes on to the base upgrades.
            if (_shared.SaveData.coins >= price)
                return Buy(Page::Upgrades, fmt::format("CharacterUpgradeContainer{}/BuyButton", *unit));
            if (_shared.SaveData.coins >= SavingShare * static_cast<double>(price))
                return false;
        }
        if (!_hands.CanOpen(Page::BaseUpgrade))
            return false;
        if (_shared.CanUpgradeFoodGeneration())
            return Buy(Page::BaseUpgrade, "FoodUpgradeContainer/UpgradeButton");
        // Reached only when food cannot be upgraded now. If that costs 200, health is bought at 60
        // but not at 80.
        if (_shared.CanUpgradeBaseHealth() &&
            _shared.BaseHealthUpgradeCost() <= HealthShare * _shared.FoodGenerationUpgradeCost())
            return Buy(Page::BaseUpgrade, "HealthUpgradeContainer/UpgradeButton");
        return false;
    }

private:
    bool HasBeatenOwnStage() const {
        const LevelTimeLineSaveData& timeLine = _shared.CurrentTimeLineSaveData();
        return timeLine.enemyStageId > timeLine.playerStageId;
    }

    // The first unit in the stage's order that is not opened yet, or nothing when all are.
    std::optional<int> NextUnit() const {
        for (int position = 0; position < std::ssize(_shared.CurStage().characters); ++position)
            if (!_shared.IsCharacterOpened(position))
                return position;
        return std::nullopt;
    }

    bool Buy(Page page, const std::string& button) {
        // A copy, so that it keeps the old state while the tap changes the game's.
        const LevelTimeLineSaveData before = _shared.CurrentTimeLineSaveData();
        _hands.Use(page, button);
        // Without this check, a tap without effect would be repeated endlessly by `SpendCoins`.
        if (_shared.CurrentTimeLineSaveData() == before)
            _hands.GiveUp(fmt::format("{} bought nothing", button));
        return true;
    }

    MenuHands& _hands;
    const SharedData& _shared;
};

} // namespace

void SpendCoins(MenuHands& hands) {
    CoinSpender spender(hands);
    while (spender.BuyOne()) {
    }
}
