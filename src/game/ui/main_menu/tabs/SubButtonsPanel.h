#pragma once

#include "game/ui/main_menu/tabs/SubButton.h"

/// The rows of sub tabs, of which at most one shows. A row is named by the page of its first tab.
class SubButtonsPanel : public View {
public:
    SubButtonsPanel(Node& node, const GameServices& services);

    /// Raised when another sub tab is selected.
    Event<MainMenuSubScreenType> OnChangeSubScreenClicked;

    /// Shows the row of that name with its first tab selected, or no row if there is none.
    void Show(MainMenuSubScreenType name);
    void Hide();
    /// Does not look at the lock.
    void SimulateSubButtonClick(MainMenuSubScreenType page);
    /// Null for a page without a sub tab.
    SubButton* FindButton(MainMenuSubScreenType page) const;

private:
    struct SubButtonsContainer {
        Node* node = nullptr;
        std::vector<SubButton*> subButtons;
    };

    void AddRow(std::initializer_list<MainMenuSubScreenType> pages);
    void OnSubButtonClicked(SubButton& button);

    std::vector<SubButtonsContainer> _rows;
    SubButton* _activeButton = nullptr;
};
