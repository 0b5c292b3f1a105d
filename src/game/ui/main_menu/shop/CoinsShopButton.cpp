/*
 * Sells one coin pack, with price and reward both worked out on demand from the save and the
 * evolution price. Nothing is cached but the drawn texts, so `ReInit` has to run again after the
 * crystals, the stage or the evolution price change.
 */
#include "game/ui/main_menu/shop/CoinsShopButton.h"

#include "game/content/Content.h"
#include "game/core/Amounts.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

CoinsShopButton::CoinsShopButton(Node& node, const GameServices& services, int packId)
    : ShopButton(node, services), _packId(packId) {
    // The layout comes first, because it creates the `_button` that is wired up next.
    BuildLayout();
    SetButton(*_button);
}

int CoinsShopButton::Cost() const {
    return _services.content.shop.shopData.coinsPurchaseShopDatas.at(Save().globalStage).packDatas.at(_packId).price;
}

int CoinsShopButton::RewardCount() const {
    constexpr std::array<float, ShopDataSO::PackCount> Shares{0.1f, 0.25f, 0.6f};
    const auto evolutionPrice = static_cast<float>(_services.sharedData.EvolutionPriceOrCurrentStageEvolutionPrice());
    // With an evolution price of 1000, packs 0, 1 and 2 give 100, 250 and 600 coins.
    return RoundToInt(evolutionPrice * Shares.at(_packId));
}

void CoinsShopButton::ReInit() {
    const bool affordable = Save().crystals >= Cost();
    _rewardLabel->SetText(WithEmoji(Emoji::Coin, "+" + NumberFormatter::FormatNumber(RewardCount())));
    _button->SetPrice(WithEmoji(Emoji::Crystal, NumberFormatter::FormatNumber(Cost())), affordable);
    _button->SetInteractable(affordable);
}
