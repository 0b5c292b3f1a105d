/*
 * Turns taps on the shop's offers into purchases and ad requests. A coin pack is paid for at once,
 * while its coins come through an animated grant, so the packs are redrawn both right after the
 * tap and when the coins arrive. The ad offer is only asked to show an ad here; its own `ReInit`
 * counts up what is due and pays it.
 */
#include "game/ui/main_menu/shop/ShopSubscreen.h"

#include "game/core/SharedData.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/services/ads/AdsService.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Punch.h"
#include "game/ui/main_menu/shop/CoinsShopButton.h"
#include "game/ui/main_menu/shop/RewardedWatchShopButton.h"

ShopSubscreen::ShopSubscreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    // The layout creates the offers that the subscriptions below reach through their pointers.
    BuildLayout();
    for (CoinsShopButton* pack : _coinsShopButtons)
        _whileAlive += pack->OnBuyButtonPressedEvent.Subscribe([this, pack] { OnCoinsButtonClicked(*pack); });
    _whileAlive +=
        _rewardedWatchShopButton->OnBuyButtonPressedEvent.Subscribe(this, &ShopSubscreen::OnAdsShopButtonClicked);
}

void ShopSubscreen::OnEnable() {
    Listen<UpdateShopCoinsButtonsSignal>(this, &ShopSubscreen::ReInitCoinButtons);
    // The page listens on the offer's behalf. `ReInit` is virtual, so the offer's own version runs
    // and may pay the crystals.
    Listen<UpdateShopCrystalsRewardButtonStatusSignal>(_rewardedWatchShopButton, &ShopButton::ReInit);
}

void ShopSubscreen::OnCoinsButtonClicked(const CoinsShopButton& pack) {
    if (_services.sharedData.TrySpendCrystals(pack.Cost())) {
        const auto onArrived = [this] {
            ReInitCoinButtons();
            _services.tutorialService.CheckTutorial(0);
        };
        // The grant writes the save, and with it the crystals that were taken.
        Fire(GiveResourcesWithAnimationSignal{
            .ResourceType = ResourceType::Coins, .Count = pack.RewardCount(), .OnComplete = onArrived});
        Fire<UpdateCurrencySignal>();
        Punch(pack.GetNode(), 1.08f);
    }
    // Runs after a refused payment too. After a successful one it comes before the coins do, since
    // the crystals left may no longer pay for the other packs.
    ReInitCoinButtons();
}

void ShopSubscreen::OnAdsShopButtonClicked() {
    // The count is only reported with the ad; the offer decides what it pays.
    constexpr int ReportedCount = 5;
    _services.adsService.ShowRewarded({RewardedAdPlacementType::ShopCrystals, ReportedCount});
}

void ShopSubscreen::ReadyAhead() {
    ReInitCoinButtons();
    _rewardedWatchShopButton->ReadyAhead();
}

void ShopSubscreen::ReInitCoinButtons() {
    for (CoinsShopButton* pack : _coinsShopButtons)
        pack->ReInit();
}
