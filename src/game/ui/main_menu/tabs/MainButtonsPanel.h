#pragma once

#include "game/ui/View.h"
#include "game/ui/main_menu/tabs/MainButton.h"

/// The row of main tabs.
class MainButtonsPanel : public View {
public:
    MainButtonsPanel(Node& node, const GameServices& services);

    /// Raised when another tab is selected.
    Event<MainButton&> OnMainButtonClicked;

    /// Selects the battle tab, and reads the locks and badges from the save.
    void Init();
    /// Does not look at the lock.
    void SimulateButtonClick(MainButtonType type) { OnButtonClicked(GetButton(type)); }
    MainButton& GetButton(MainButtonType type) const { return *_buttons.at(type); }

private:
    void BuildLayout();
    void OnEnable() override;
    void OnButtonClicked(MainButton& button);
    void Select(MainButton& button);
    void InitButtonsAlertStatus();
    void InitButtonsLockStatus();

    std::map<MainButtonType, MainButton*> _buttons;
    MainButton* _activeButton = nullptr;
};
