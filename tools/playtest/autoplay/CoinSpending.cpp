#include "tools/playtest/autoplay/CoinSpending.h"

#include "tools/playtest/autoplay/MenuHands.h"

namespace {

using Page = MainMenuSubScreenType;

/// How many battles the player will save for an evolution without buying anything.
constexpr int BattlesOfSaving = 2;
/// Food that comes a tenth faster is taken to bring this many tenths more coins.
constexpr double FoodLeverage = 2;
/// The base is strengthened while that costs less than this share of the next food upgrade.
constexpr double HealthShare = 0.35;

class CoinSpender {
public:
    CoinSpender(MenuHands& hands, int income) : _hands(hands), _shared(hands.Game().sharedData), _income(income) {}

    /// False when there is nothing more to buy.
    bool BuyOne() {
        if (_shared.CanEvaluate() && _hands.CanOpen(Page::Evolution))
            return Buy(Page::Evolution, "EvaluateButton");
        if (HasNextStage() && IsWithin(BattlesOfSaving, EvolutionPrice()) && _hands.CanOpen(Page::Evolution))
            return false;
        if (const auto unit = NextUnit(); unit && _hands.CanOpen(Page::Upgrades)) {
            if (Coins() >= UnitPrice(*unit))
                return Buy(Page::Upgrades, fmt::format("CharacterUpgradeContainer{}/BuyButton", *unit));
            if (IsWithin(1, UnitPrice(*unit)))
                return false;
        }
        if (!_hands.CanOpen(Page::BaseUpgrade))
            return false;
        const int foodPrice = _shared.FoodGenerationUpgradeCost();
        if (_shared.CanUpgradeFoodGeneration() && foodPrice <= MostForFood())
            return Buy(Page::BaseUpgrade, "FoodUpgradeContainer/UpgradeButton");
        if (_shared.CanUpgradeBaseHealth() && _shared.BaseHealthUpgradeCost() <= HealthShare * foodPrice)
            return Buy(Page::BaseUpgrade, "HealthUpgradeContainer/UpgradeButton");
        return false;
    }

private:
    int Coins() const { return _shared.SaveData.coins; }
    bool IsWithin(int battles, double price) const { return Coins() + static_cast<double>(battles) * _income >= price; }
    bool HasNextStage() const {
        return _shared.CurrentTimeLineSaveData().playerStageId + 1 < SharedData::StagesPerTimeLine;
    }
    double EvolutionPrice() const { return _shared.EvolutionPriceOrCurrentStageEvolutionPrice(); }
    double UnitPrice(int position) const {
        return static_cast<double>(_shared.GetCharacterUnlockCostOnCurrentStageByOrder(position));
    }

    std::optional<int> NextUnit() const {
        for (int position = 0; position < std::ssize(_shared.CurStage().characters); ++position)
            if (std::ranges::count(_shared.CurrentTimeLineSaveData().openedCharacters, position) == 0)
                return position;
        return std::nullopt;
    }

    /// The extra coins that the upgrade would bring on the way to what is being saved for.
    double MostForFood() const {
        const auto unit = NextUnit();
        if (!HasNextStage() && !unit)
            return std::numeric_limits<double>::infinity();
        const GainResourcesData& food = _shared.CurStage().gainResourcesData;
        const double step = food.gainResourcePerUpgradeIncrease;
        const double speed =
            food.gainResourceBaseSpeed + step * _shared.CurrentTimeLineSaveData().gainResourceUpgradeLevel;
        const double savings = (HasNextStage() ? EvolutionPrice() : 0) + (unit ? UnitPrice(*unit) : 0);
        return FoodLeverage * step / speed * savings;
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
