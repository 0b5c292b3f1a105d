#pragma once

#include "game/ui/main_menu/BottomPanelBase.h"
#include "game/ui/main_menu/tabs/MainButtonsPanel.h"
#include "game/ui/main_menu/tabs/SubButtonsPanel.h"

/// The tab bar: the main tabs, and above them the sub tabs of the one that is selected.
class MainBottomPanel : public BottomPanelBase {
public:
    MainBottomPanel(Node& node, const GameServices& services);

    /// Raised with the page to show.
    Event<MainMenuSubScreenType> OnScreenChangeButtonClicked;

    /// The main tab that leads to a page.
    static MainButtonType TabOf(MainMenuSubScreenType page);
    /// Goes the way of the taps that lead to the page, locked or not.
    void SimulateScreenChangeButtonClick(MainMenuSubScreenType page);

    MainButton& GetMainBottomButtonByType(MainButtonType type) const { return _mainButtonsPanel.GetButton(type); }
    /// Null for a page without a sub tab.
    SubButton* GetBottomSubButtonByType(MainMenuSubScreenType page) const { return _subButtonsPanel.FindButton(page); }

private:
    void Init() override;
    void OnMainButtonClicked(MainButton& button);

    MainButtonsPanel& _mainButtonsPanel;
    SubButtonsPanel& _subButtonsPanel;
};
