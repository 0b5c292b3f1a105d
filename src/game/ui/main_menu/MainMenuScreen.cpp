/*
 * Runs the home screen: one page is active at a time, and signals bring the panels around it in
 * and out. Each Show resets the screen to the battle page and the tab bar, with the side panels
 * hidden until a delayed return or the closing of a popup brings them in. A battle's start swaps
 * the tab bar for the spawn panel once the wipe has had its time. The three widget controllers are
 * initialised at each enabling and disposed at each disabling.
 */
#include "game/ui/main_menu/MainMenuScreen.h"

#include "game/core/SharedData.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/main_menu/battle/BattleSubScreen.h"
#include "game/ui/main_menu/spawn/GameBottomPanel.h"
#include "game/ui/main_menu/tabs/MainBottomPanel.h"
#include "game/ui/main_menu/top/TopPanel.h"

namespace {

constexpr std::array SidePanelsHidingScreens{ScreenType::DailyReward,     ScreenType::ItemUnlockScreen,
                                             ScreenType::RateUsScreen,    ScreenType::WinScreen,
                                             ScreenType::NewTimeLineInfo, ScreenType::GameComplete};

} // namespace

MainMenuScreen::MainMenuScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    // The panel pointers are null until the layout is built, and the next line already uses one.
    BuildLayout();
    OnClick(_topPanel->SettingsButton(), this, &MainMenuScreen::OnSettingsClicked);
}

void MainMenuScreen::Show(bool instant) {
    Init();
    ScreenBase::Show(instant);
}

void MainMenuScreen::ShowPlayButtonWithAnimation() {
    constexpr float Delay = BattleSubScreen::PlayButtonShowDelay;
    // On another page Play is left alone, but the side panels' wait starts all the same.
    if (_activePage == MainMenuSubScreenType::Battle)
        _battleSubScreen->ShowPlayButtonWithAnimation(Delay);
    ShowSidePanelsDelayed(Delay);
}

void MainMenuScreen::ShowSubScreen(MainMenuSubScreenType page) {
    if (_mainBottomPanel->IsEnabled())
        _mainBottomPanel->SimulateScreenChangeButtonClick(page);
}

void MainMenuScreen::OnEnable() {
    _whileEnabled +=
        _mainBottomPanel->OnScreenChangeButtonClicked.Subscribe(this, &MainMenuScreen::OnScreenChangeButtonClicked);
    Listen<StartGameSignal>(this, &MainMenuScreen::OnStartGameSignalReceived);
    Listen<ScreenOpenedSignal>(this, &MainMenuScreen::OnScreenOpenedSignalReceived);
    Listen<ScreenClosedSignal>(this, &MainMenuScreen::OnScreenClosedSignalReceived);
    // Sent when an evolution has unloaded the old stage, which leaves the menu on show.
    Listen<ReInitEvolutionSubScreenSignal>(this, &MainMenuScreen::ReadyHiddenPages);
    // Hidden pages hear no change of language themselves, and would ready their old texts.
    Listen<LocalizationChangedSignal>(this, &MainMenuScreen::ReadyHiddenPages);
    _speedBoostWidgetController->Init();
    _leftSidePanelController->Init();
    _rightSidePanelController->Init();
}

void MainMenuScreen::OnDisable() {
    _speedBoostWidgetController->Dispose();
    _leftSidePanelController->Dispose();
    _rightSidePanelController->Dispose();
    // Calls off a pending return, whose callback uses the controllers disposed above.
    _showSidePanelsDelayedTween.Kill();
}

void MainMenuScreen::Init() {
    _gameBottomPanel->Hide();
    _mainBottomPanel->Show();
    _isBattleStarted = false;
    // An entry left over would keep the next such screen from counting as the first, and the side
    // panels would not be hidden for it.
    _openedSidePanelsHidingScreens.clear();
    ShowPage(MainMenuSubScreenType::Battle);
    // Comes after the page change, because it passes over the active page.
    ReadyHiddenPages();
    _topPanel->UpdateCurrencyLabels();
    HideSidePanels(true);
}

void MainMenuScreen::ReadyHiddenPages() {
    for (const auto& [type, page] : _subScreens)
        if (type != _activePage)
            page->ReadyAhead();
}

void MainMenuScreen::ShowPage(MainMenuSubScreenType page) {
    // The page asked for may already be the active one, as when Init runs for the first time. It
    // is then hidden and shown afresh.
    Page(_activePage).Hide();
    _activePage = page;
    Page(page).Show();
    _pageBackdrop->SetActive(page != MainMenuSubScreenType::Battle);
    _topPanel->SetTitleLabel(std::string(ToString(page)));
}

void MainMenuScreen::OnScreenChangeButtonClicked(MainMenuSubScreenType page) {
    ShowPage(page);
    // The order of the conditions matters: the flag is read and cleared only on the way to the
    // battle page, so a tap on another tab leaves the request waiting. The exchange makes it fire
    // once.
    if (page == MainMenuSubScreenType::Battle &&
        std::exchange(_services.sharedData.ShowRateUsScreenWhenExitToMainScreen, false))
        Fire(ShowScreenSignal{ScreenType::RateUsScreen});
}

void MainMenuScreen::OnSettingsClicked() {
    PlaySound(SoundType::UiClick);
    Fire(ShowScreenSignal{ScreenType::Settings});
}

void MainMenuScreen::OnStartGameSignalReceived() {
    _isBattleStarted = true;
    // This also kills a delayed return, which would bring the panels up in their menu mode during
    // the battle.
    HideSidePanels(false);
    _tasksWhileEnabled.Restart(OnStartGameSignalReceivedAsync());
}

Task MainMenuScreen::OnStartGameSignalReceivedAsync() {
    // The tab bar stays until the wipe has had its time, so the swap of the bottom panels comes
    // after it.
    co_await RealSeconds(StartGameSignal::WipeSeconds);
    _mainBottomPanel->Hide();
    _gameBottomPanel->Show();
    _speedBoostWidgetController->OnLevelStarted();
    ShowSidePanelsForMode(SidePanelMode::Battle, false);
}

void MainMenuScreen::OnScreenOpenedSignalReceived(const ScreenOpenedSignal& signal) {
    if (std::ranges::count(SidePanelsHidingScreens, signal.OpenedScreen) == 0)
        return;
    // Must be read before the insert, after which the set is never empty. Of several such screens
    // open together, only the first hides the panels.
    const bool isFirst = _openedSidePanelsHidingScreens.empty();
    _openedSidePanelsHidingScreens.insert(signal.OpenedScreen);
    if (!isFirst)
        return;
    HideSidePanels(false);
    if (!_isBattleStarted)
        _battleSubScreen->HidePlayButtonTemporarily();
}

void MainMenuScreen::OnScreenClosedSignalReceived(const ScreenClosedSignal& signal) {
    // Erasing gives 0 for a screen that was never recorded, so closing an unrelated one changes
    // nothing. With WinScreen and RateUsScreen both open, closing one leaves the other in the set,
    // and the panels wait for that one too.
    if (_openedSidePanelsHidingScreens.erase(signal.ClosedScreen) == 0 || !_openedSidePanelsHidingScreens.empty())
        return;
    ShowSidePanelsForMode(_isBattleStarted ? SidePanelMode::Battle : SidePanelMode::MainMenu, false);
    if (!_isBattleStarted)
        _battleSubScreen->RestorePlayButton();
}

void MainMenuScreen::ShowSidePanelsForMode(SidePanelMode mode, bool instant) {
    _leftSidePanelController->ShowForMode(mode, instant);
    _rightSidePanelController->ShowForMode(mode, instant);
}

void MainMenuScreen::ShowSidePanelsDelayed(float delay) {
    // At most one return is pending, so a second call starts the wait anew.
    _showSidePanelsDelayedTween.Kill();
    _showSidePanelsDelayedTween = GetNode().Play(
        RealTime, Interval(delay).OnComplete([this] { ShowSidePanelsForMode(SidePanelMode::MainMenu, false); }));
}

void MainMenuScreen::HideSidePanels(bool instant) {
    _showSidePanelsDelayedTween.Kill();
    _leftSidePanelController->Hide(instant);
    _rightSidePanelController->Hide(instant);
}
