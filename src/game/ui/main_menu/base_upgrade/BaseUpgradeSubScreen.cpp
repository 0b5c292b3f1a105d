/*
 * Sells the two base upgrades and shows their present values. Both taps take the same path:
 * `TryPay` takes the coins, the handler passes the saved level to `Credit`, and `FinishUpgrade`
 * reports it, writes the save and fires the refresh signals. The page listens to
 * `UpdateCurrencySignal` itself, so its own purchase comes back through `Init`, which refills both
 * cards.
 */
#include "game/ui/main_menu/base_upgrade/BaseUpgradeSubScreen.h"

#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/Amounts.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/main_menu/base_upgrade/BaseUpgradeContainer.h"

// The layout comes first, as the container pointers are null until it has run.
BaseUpgradeSubScreen::BaseUpgradeSubScreen(Node& node, const GameServices& services)
    : MainMenuSubScreenBase(node, services) {
    BuildLayout();
    OnClick(_foodUpgradeContainer->UpgradeButton(), this, &BaseUpgradeSubScreen::OnFoodUpgradeClicked);
    OnClick(_healthUpgradeContainer->UpgradeButton(), this, &BaseUpgradeSubScreen::OnHealthUpgradeClicked);
    AddTutorialTarget("TapOnFoodUpgradeButton", _foodUpgradeContainer->UpgradeButton());
}

void BaseUpgradeSubScreen::Init() {
    InitFoodUpgradeContainer();
    InitHealthUpgradeContainer();
}

void BaseUpgradeSubScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &BaseUpgradeSubScreen::Init);
    Listen<UpdateCurrencySignal>(this, &BaseUpgradeSubScreen::Init);
}

// The save holds only a level, which the current stage's data turns into a speed. The text is that
// speed, a slash and the localized word for seconds, so it has to be rebuilt when the language
// changes.
void BaseUpgradeSubScreen::InitFoodUpgradeContainer() {
    const SharedData& sharedData = _services.sharedData;
    const int level = sharedData.CurrentTimeLineSaveData().gainResourceUpgradeLevel;
    const float speed = sharedData.CurStage().gainResourcesData.SpeedAt(level);
    _foodUpgradeContainer->Init(NumberFormatter::FormatDecimal(speed, Language()) + "/" + Localize("seconds_count"),
                                NumberFormatter::FormatNumber(sharedData.FoodGenerationUpgradeCost()),
                                sharedData.CanUpgradeFoodGeneration());
}

void BaseUpgradeSubScreen::InitHealthUpgradeContainer() {
    const SharedData& sharedData = _services.sharedData;
    const int level = sharedData.CurrentTimeLineSaveData().stageBaseLevel;
    const float health = sharedData.CurStage().stageBase.PlayerHealthAt(level);
    // Seven significant digits without trailing zeros: 150 prints as "150" and 172.5 as "172.5".
    // From ten million up the format turns to an exponent.
    _healthUpgradeContainer->Init(fmt::format("{:.7g}", health),
                                  NumberFormatter::FormatNumber(sharedData.BaseHealthUpgradeCost()),
                                  sharedData.CanUpgradeBaseHealth());
}

void BaseUpgradeSubScreen::OnFoodUpgradeClicked() {
    if (!TryPay(_services.sharedData.CanUpgradeFoodGeneration(), _services.sharedData.FoodGenerationUpgradeCost()))
        return;
    LevelTimeLineSaveData& timeLine = _services.sharedData.CurrentTimeLineSaveData();
    // The level changes only after the coins are taken, and before `FinishUpgrade`, which then
    // reports and saves it as `Credit` left it.
    Credit(timeLine.gainResourceUpgradeLevel);
    FinishUpgrade("meat_production_upgrade", timeLine.playerStageId, timeLine.gainResourceUpgradeLevel);
    _foodUpgradeContainer->PlayUpgradeAnimation();
}

void BaseUpgradeSubScreen::OnHealthUpgradeClicked() {
    if (!TryPay(_services.sharedData.CanUpgradeBaseHealth(), _services.sharedData.BaseHealthUpgradeCost()))
        return;
    LevelTimeLineSaveData& timeLine = _services.sharedData.CurrentTimeLineSaveData();
    Credit(timeLine.stageBaseLevel);
    // The stage reported here is the save's `globalStage`, while the food event sends the time
    // line's `playerStageId`.
    FinishUpgrade("base_upgrade", Save().globalStage, timeLine.stageBaseLevel);
    Fire<BaseHealthUpgradeSignal>();
    _healthUpgradeContainer->PlayUpgradeAnimation();
}

// The `&&` stops at an upgrade that is not for sale, so `TrySpendCoins` is not even called and no
// coins go.
bool BaseUpgradeSubScreen::TryPay(bool isForSale, int cost) {
    const bool paid = isForSale && _services.sharedData.TrySpendCoins(cost);
    PlaySound(paid ? SoundType::BuyClick : SoundType::BlockedButtonClick);
    return paid;
}

void BaseUpgradeSubScreen::FinishUpgrade(const std::string& eventName, int stage, int level) {
    _services.analyticsService.SendCustomAnalyticsEvent(eventName,
                                                        fmt::format("Stage: {}, Upgrade level: {}", stage, level));
    // One write covers both the coins spent and the new level, and it comes before the signals
    // that make the screens refresh.
    WriteSave();
    Fire<UpdateCurrencySignal>();
    Fire<UpdateAlertImagesSignal>();
}
