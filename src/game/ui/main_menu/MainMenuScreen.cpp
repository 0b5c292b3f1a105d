#include "game/ui/main_menu/MainMenuScreen.h"

#include "game/core/SharedData.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/main_menu/MainMenuSubScreenBase.h"
#include "game/ui/main_menu/tabs/MainBottomPanel.h"
#include "game/ui/main_menu/top/TopPanel.h"

MainMenuScreen::MainMenuScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    BuildLayout();
    OnClick(_topPanel->SettingsButton(), this, &MainMenuScreen::OnSettingsClicked);
}

void MainMenuScreen::Show(bool instant) {
    Init();
    ScreenBase::Show(instant);
}

void MainMenuScreen::ShowSubScreen(MainMenuSubScreenType page) {
    if (_mainBottomPanel->IsEnabled())
        _mainBottomPanel->SimulateScreenChangeButtonClick(page);
}

void MainMenuScreen::OnEnable() {
    _whileEnabled +=
        _mainBottomPanel->OnScreenChangeButtonClicked.Subscribe(this, &MainMenuScreen::OnScreenChangeButtonClicked);
}

void MainMenuScreen::Init() {
    _mainBottomPanel->Show();
    ShowPage(MainMenuSubScreenType::Battle);
    _topPanel->UpdateCurrencyLabels();
}

void MainMenuScreen::ShowPage(MainMenuSubScreenType page) {
    Page(_activePage).Hide();
    _activePage = page;
    Page(page).Show();
    _pageBackdrop->SetActive(page != MainMenuSubScreenType::Battle);
    _topPanel->SetTitleLabel(std::string(ToString(page)));
}

void MainMenuScreen::OnScreenChangeButtonClicked(MainMenuSubScreenType page) {
    ShowPage(page);
    if (page == MainMenuSubScreenType::Battle &&
        std::exchange(_services.sharedData.ShowRateUsScreenWhenExitToMainScreen, false))
        Fire(ShowScreenSignal{ScreenType::RateUsScreen});
}

void MainMenuScreen::OnSettingsClicked() {
    PlaySound(SoundType::UiClick);
    Fire(ShowScreenSignal{ScreenType::Settings});
}
