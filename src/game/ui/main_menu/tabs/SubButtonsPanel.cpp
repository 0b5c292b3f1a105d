/*
 * Holds the rows of sub tabs and tracks the selected tab of the row on show. `Show` picks a row
 * and its first tab silently; a later tap on another tab of that row moves the selection and
 * raises the event.
 */
#include "game/ui/main_menu/tabs/SubButtonsPanel.h"

#include "game/content/HintIds.h"
#include "game/signals/HintSignals.h"

SubButtonsPanel::SubButtonsPanel(Node& node, const GameServices& services) : View(node, services) {
    using enum MainMenuSubScreenType;
    // The first page of each list is the row's name and must match the page that its main tab
    // opens.
    AddRow({Upgrades, Evolution});
    AddRow({BaseUpgrade, Skills, Cards});
    for (const SubButtonsContainer& row : _rows)
        for (SubButton* button : row.subButtons)
            OnClick(button->GetButton(), [this, button] { OnSubButtonClicked(*button); });
    AddTutorialTarget("TapOnEvolutionSubTab", FindButton(Evolution)->GetButton());
}

void SubButtonsPanel::Show(MainMenuSubScreenType name) {
    // Comes first, so a name without a row leaves nothing showing. `Skills` is such a name: it is
    // in a row, but not at its front.
    Hide();
    for (const SubButtonsContainer& row : _rows) {
        if (row.subButtons.front()->Page() != name)
            continue;
        _activeButton = row.subButtons.front();
        // Instant, because the row is only now appearing and has no earlier state to animate from.
        for (SubButton* button : row.subButtons)
            button->SetStatus(button == _activeButton, true);
        row.node->SetActive(true);
    }
}

void SubButtonsPanel::Hide() {
    _activeButton = nullptr;
    for (const SubButtonsContainer& row : _rows)
        row.node->SetActive(false);
}

void SubButtonsPanel::SimulateSubButtonClick(MainMenuSubScreenType page) {
    if (SubButton* button = FindButton(page))
        OnSubButtonClicked(*button);
}

SubButton* SubButtonsPanel::FindButton(MainMenuSubScreenType page) const {
    for (const SubButtonsContainer& row : _rows)
        if (const auto found = std::ranges::find(row.subButtons, page, &SubButton::Page); found != row.subButtons.end())
            return *found;
    return nullptr;
}

// Needs a row on show: `Show` sets `_activeButton`, `Hide` clears it, and the code below
// dereferences it.
void SubButtonsPanel::OnSubButtonClicked(SubButton& button) {
    if (&button == _activeButton)
        return;
    if (button.Page() == MainMenuSubScreenType::Evolution)
        Fire(HideHintSignal{HintIds::EvolutionSubTab});
    _activeButton->SetStatus(false, false);
    button.SetStatus(true, false);
    _activeButton = &button;
    PlaySound(SoundType::BottomMenuClick);
    // Raised last, when the new tab is already the active one.
    OnChangeSubScreenClicked(button.Page());
}
