/*
 * Keeps the menu's header in step with signals: a currency change rewrites both counters, a
 * language change translates the stored title key again, and the start of a game takes the ribbon
 * away. Enabling the panel brings back the ribbon and the settings button.
 */
#include "game/ui/main_menu/top/TopPanel.h"

#include "engine/widgets/Label.h"
#include "game/content/TutorialDataSO.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"

TopPanel::TopPanel(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
}

void TopPanel::UpdateCurrencyLabels() {
    _coinsLabel->SetText(NumberFormatter::FormatNumber(_services.sharedData.DisplayedCoins()));
    _crystalsLabel->SetText(NumberFormatter::FormatNumber(_services.sharedData.DisplayedCrystals()));
}

void TopPanel::SetTitleLabel(std::string key) {
    _localizationKeyHeader = std::move(key);
    _mainLabel->SetText(Localize(_localizationKeyHeader));
}

void TopPanel::OnEnable() {
    _settingsButton->SetActive(true);
    _ribbon->SetActive(true);
    Listen<UpdateCurrencySignal>(this, &TopPanel::UpdateCurrencyLabels);
    // SetTitleLabel takes its key by value, so the member is copied first and the copy is moved
    // back into it unharmed.
    Listen<LocalizationChangedSignal>([this] { SetTitleLabel(_localizationKeyHeader); });
    Listen<StartGameSignal>(this, &TopPanel::OnGameStart);
}

void TopPanel::OnGameStart() {
    // The first battles cannot be left. A new game plus has no lessons, so its step never moves.
    _settingsButton->SetActive(Save().tutorialStep >= StepOf(TutorialType::BuyCharacter) || Save().isGamePlusStarted);
    _ribbon->SetActive(false);
}
