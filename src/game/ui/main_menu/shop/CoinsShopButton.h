#pragma once

#include "game/ui/main_menu/shop/ShopButton.h"

/// A pack that sells a share of the next evolution's price, in coins, for crystals.
class CoinsShopButton : public ShopButton {
public:
    CoinsShopButton(Node& node, const GameServices& services, int packId);

    /// Crystals.
    int Cost() const;
    /// Coins.
    int RewardCount() const;

    void ReInit() override;

private:
    void BuildLayout();

    int _packId;
    PriceButton* _button = nullptr;
};
