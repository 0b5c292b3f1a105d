/*
 * Joins the row of main tabs to the rows of sub tabs and turns the taps on both into one event
 * that carries a page. A main tap first brings up that tab's row, then reports the tab's own page;
 * a sub tap is passed straight on.
 */
#include "game/ui/main_menu/tabs/MainBottomPanel.h"

#include "game/content/HintIds.h"
#include "game/signals/HintSignals.h"
#include "game/ui/main_menu/MenuMetrics.h"

using namespace MenuMetrics;

MainButtonType MainBottomPanel::TabOf(MainMenuSubScreenType page) {
    switch (page) {
    case MainMenuSubScreenType::Battle: return MainButtonType::Battle;
    case MainMenuSubScreenType::Timeline: return MainButtonType::Timeline;
    case MainMenuSubScreenType::Shop: return MainButtonType::Shop;
    case MainMenuSubScreenType::Upgrades:
    case MainMenuSubScreenType::Evolution: return MainButtonType::Upgrades;
    case MainMenuSubScreenType::Cards:
    case MainMenuSubScreenType::Skills:
    case MainMenuSubScreenType::BaseUpgrade: return MainButtonType::BaseUpgrades;
    }
    // Reached by a page without a case above, so a new page needs its tab added here.
    throw std::out_of_range("subScreenType");
}

MainBottomPanel::MainBottomPanel(Node& node, const GameServices& services)
    : BottomPanelBase(node, services),
      _mainButtonsPanel(node.Create<MainButtonsPanel>("MainButtonsPanel", Fill(), services)),
      _subButtonsPanel(node.Create<SubButtonsPanel>(
          "SubButtonsPanel", BottomBand(SubTabsHeight, TabsHeight + SelectedTabRise), services)) {
    _whileAlive += _mainButtonsPanel.OnMainButtonClicked.Subscribe(this, &MainBottomPanel::OnMainButtonClicked);
    // `std::ref` makes the sub panel raise this panel's own event rather than a copy of it.
    _whileAlive += _subButtonsPanel.OnChangeSubScreenClicked.Subscribe(std::ref(OnScreenChangeButtonClicked));
}

// From the battle tab, `Cards` maps to `BaseUpgrades`: the main tap reports `BaseUpgrade`, then
// the sub tap reports `Cards`, so listeners get two pages and the last one stands.
void MainBottomPanel::SimulateScreenChangeButtonClick(MainMenuSubScreenType page) {
    const MainButtonType tab = TabOf(page);
    _mainButtonsPanel.SimulateButtonClick(tab);
    _subButtonsPanel.Show(GetMainBottomButtonByType(tab).SubScreenToOpen());
    _subButtonsPanel.SimulateSubButtonClick(page);
}

void MainBottomPanel::Init() {
    _mainButtonsPanel.Init();
    // The battle tab, selected just before without raising an event, has no row of sub tabs.
    _subButtonsPanel.Hide();
}

void MainBottomPanel::OnMainButtonClicked(MainButton& button) {
    if (button.ButtonType() == MainButtonType::Shop)
        Fire(HideHintSignal{HintIds::ShopTab});
    if (button.ButtonType() == MainButtonType::Upgrades) {
        Fire(HideHintSignal{HintIds::UpgradesTab});
        // Evolution is reached through this tab, so its hint on the tab goes too.
        Fire(HideHintSignal{HintIds::UpgradesTabForEvolution});
    }
    // For a page that names no row, such as `Shop`, this just hides the rows. It comes before the
    // event, so listeners find the bar up to date.
    _subButtonsPanel.Show(button.SubScreenToOpen());
    OnScreenChangeButtonClicked(button.SubScreenToOpen());
}
