/*
 * Keeps one main tab selected and passes on taps that change the selection. Locks and badges are
 * read from the shared data in `Init` and again on each refresh signal, without touching the
 * selection.
 */
#include "game/ui/main_menu/tabs/MainButtonsPanel.h"

#include "game/core/SharedData.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/main_menu/tabs/TabAlerts.h"

MainButtonsPanel::MainButtonsPanel(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    for (const auto& entry : _buttons)
        OnClick(*entry.second, [this, button = entry.second] { OnButtonClicked(*button); });
    // `GetButton` throws for a type without a tab, so this has to follow `BuildLayout`.
    AddTutorialTarget("TapOnUpgradesTab", GetButton(MainButtonType::Upgrades));
    AddTutorialTarget("TapOnBaseUpgradesTab", GetButton(MainButtonType::BaseUpgrades));
}

void MainButtonsPanel::Init() {
    InitButtonsAlertStatus();
    InitButtonsLockStatus();
    // Goes straight to `Select`, so there is neither a click sound nor an event.
    Select(GetButton(MainButtonType::Battle));
}

void MainButtonsPanel::OnEnable() {
    Listen<UpdateAlertImagesSignal>(this, &MainButtonsPanel::InitButtonsAlertStatus);
    Listen<UpdateBottomButtonsOpenStatusSignal>(this, &MainButtonsPanel::InitButtonsLockStatus);
}

void MainButtonsPanel::OnButtonClicked(MainButton& button) {
    // A tap on the selected tab does nothing, so its page is not reported twice in a row.
    if (&button == _activeButton)
        return;
    PlaySound(SoundType::BottomMenuClick);
    Select(button);
    OnMainButtonClicked(button);
}

// Goes over all tabs instead of just the old and the new one, so it also works the first time,
// when no tab was active.
void MainButtonsPanel::Select(MainButton& button) {
    _activeButton = &button;
    for (const auto& [type, tab] : _buttons)
        tab->SetStatus(tab == &button);
}

void MainButtonsPanel::InitButtonsAlertStatus() {
    for (const auto& [type, tab] : _buttons)
        tab->SetAlertStatus(HasAlert(_services.sharedData, type));
}

void MainButtonsPanel::InitButtonsLockStatus() {
    for (const auto& [type, tab] : _buttons)
        tab->SetOpenedStatus(_services.sharedData.IsBottomButtonOpened(type));
}
