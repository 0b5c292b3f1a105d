#include "tools/playtest/autoplay/CoinSpending.h"

#include "tools/playtest/autoplay/MenuHands.h"

namespace {

using Page = MainMenuSubScreenType;

/// How many battles the player will save for a unit, and for the evolution.
constexpr int BattlesForUnit = 2;
constexpr int BattlesForEvolution = 5;
/// While saving for a unit, the player still buys upgrades that cost less than this share of it.
constexpr double SmallChangeOfUnit = 0.15;
/// The same while saving for the evolution, as a share of what a battle brings.
constexpr double SmallChangeOfIncome = 0.1;
/// The base is strengthened while that costs less than this share of the next food upgrade.
constexpr double HealthShare = 0.35;

class CoinSpender {
public:
    CoinSpender(MenuHands& hands, int income) : _hands(hands), _shared(hands.Game().sharedData), _income(income) {}

    /// False when there is nothing more to buy.
    bool BuyOne() {
        if (_shared.CanEvaluate() && _hands.CanOpen(Page::Evolution))
            return Buy(Page::Evolution, "EvaluateButton");
        const int foodPrice = _shared.FoodGenerationUpgradeCost();
        if (IsSavingForEvolution() && foodPrice > SmallChangeOfIncome * _income)
            return false;
        if (const auto unit = NextUnit(); unit && _hands.CanOpen(Page::Upgrades)) {
            const std::int64_t price = _shared.GetCharacterUnlockCostOnCurrentStageByOrder(*unit);
            if (_shared.SaveData.coins >= price)
                return Buy(Page::Upgrades, fmt::format("CharacterUpgradeContainer{}/BuyButton", *unit));
            if (IsWithin(BattlesForUnit, price) && foodPrice > SmallChangeOfUnit * static_cast<double>(price))
                return false;
        }
        if (!_hands.CanOpen(Page::BaseUpgrade))
            return false;
        if (_shared.CanUpgradeFoodGeneration())
            return Buy(Page::BaseUpgrade, "FoodUpgradeContainer/UpgradeButton");
        if (_shared.CanUpgradeBaseHealth() && _shared.BaseHealthUpgradeCost() <= HealthShare * foodPrice)
            return Buy(Page::BaseUpgrade, "HealthUpgradeContainer/UpgradeButton");
        return false;
    }

private:
    bool IsWithin(std::int64_t battles, std::int64_t price) const {
        return _shared.SaveData.coins + battles * _income >= price;
    }

    bool IsSavingForEvolution() const {
        const LevelTimeLineSaveData& timeLine = _shared.CurrentTimeLineSaveData();
        return timeLine.enemyStageId > timeLine.playerStageId &&
               IsWithin(BattlesForEvolution, _shared.EvolutionPriceOrCurrentStageEvolutionPrice());
    }

    std::optional<int> NextUnit() const {
        for (int position = 0; position < std::ssize(_shared.CurStage().characters); ++position)
            if (!_shared.IsCharacterOpened(position))
                return position;
        return std::nullopt;
    }

    bool Buy(Page page, const std::string& button) {
        const LevelTimeLineSaveData before = _shared.CurrentTimeLineSaveData();
        _hands.Use(page, button);
        if (_shared.CurrentTimeLineSaveData() == before)
            _hands.GiveUp(fmt::format("{} bought nothing", button));
        return true;
    }

    MenuHands& _hands;
    const SharedData& _shared;
    int _income;
};

} // namespace

void SpendCoins(MenuHands& hands, int income) {
    CoinSpender spender(hands, income);
    while (spender.BuyOne()) {
    }
}
