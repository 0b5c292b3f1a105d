/*
 * Declares the shop page, whose `Init` redraws only the coin packs, as the ad offer refreshes
 * itself when it is enabled.
 */
#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class CoinsShopButton;
class RewardedWatchShopButton;

/// The page where crystals buy coins, and ads earn crystals.
class ShopSubscreen : public MainMenuSubScreenBase {
public:
    ShopSubscreen(Node& node, const GameServices& services);

private:
    void BuildLayout();
    void Init() override { ReInitCoinButtons(); }
    void ReadyAhead() override;
    void OnEnable() override;

    void OnCoinsButtonClicked(const CoinsShopButton& pack);
    void OnAdsShopButtonClicked();
    void ReInitCoinButtons();

    // Filled by `BuildLayout` in the order of the pack ids; the offers are created on nodes of the
    // page.
    std::vector<CoinsShopButton*> _coinsShopButtons;
    RewardedWatchShopButton* _rewardedWatchShopButton = nullptr;
};
