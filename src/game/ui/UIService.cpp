/*
 * Turns show, hide and page signals into calls on the screens and keeps `_activeScreens`, the list
 * of what is shown. A screen leaves that list as soon as its hide begins, though it may go on
 * fading for a while. After each change the popups are gone through in their fixed order,
 * `_popups`: the front one that is shown is uncovered and keeps its dim. `Build` must run before
 * `Init`, which needs the services it sets.
 */
#include "game/ui/UIService.h"

#include "engine/base/Log.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/tabs/MainBottomPanel.h"

#include <ranges>

template <class Signal>
void UIService::OpenPageOn(MainMenuSubScreenType page) {
    _subscriptions += _services->signalBus.Subscribe<Signal>([this, page] { _mainMenu->ShowSubScreen(page); });
}

void UIService::Init() {
    SignalBus& signalBus = _services->signalBus;
    _subscriptions += signalBus.Subscribe<ShowScreenSignal>([this](const ShowScreenSignal& signal) {
        ShowScreen(signal.ScreenToShow, false);
        _services->log.Info("Show Screen {}", ToString(signal.ScreenToShow));
    });
    _subscriptions += signalBus.Subscribe<HideScreenSignal>(
        [this](const HideScreenSignal& signal) { HideScreen(signal.ScreenToHide, false); });
    OpenPageOn<OpenSkillScreenSignal>(MainMenuSubScreenType::Skills);
    OpenPageOn<OpenTimeLineScreenSignal>(MainMenuSubScreenType::Timeline);
    OpenPageOn<OpenShopSignal>(MainMenuSubScreenType::Shop);
    OpenPageOn<OpenCardsScreenSignal>(MainMenuSubScreenType::Cards);
}

void UIService::Dispose() {
    _subscriptions.Clear();
}

ScreenBase& UIService::ShowScreen(ScreenType type, bool instant) {
    ScreenBase& screen = *_screens.at(type);
    if (IsScreenShowing(type))
        return screen;
    // Measured before the covering below puts the other popups' dims away.
    const float standingDim = DimStandingBesides(screen);
    // Cuts short a fade-out that may still run, so that `Show` starts from an inactive, fully
    // reset screen.
    screen.FinishHide();
    screen.Show(instant);
    if (!instant && standingDim > 0)
        screen.ShowOverStandingDim(standingDim);
    _activeScreens.push_back(type);
    // The new popup is not always the front one: a `WinScreen` shown while `RateUsScreen` is up
    // stays covered, because it comes earlier in `_popups`.
    CoverAllButTheFrontPopup();
    _services->signalBus.Fire(ScreenOpenedSignal{type});
    return screen;
}

void UIService::HideScreen(ScreenType type, bool instant, std::function<void()> onComplete) {
    // Taken off the list before `Hide`, because an instant hide runs the callback at once and the
    // covering there must no longer count this screen. A second call during the fade stops here
    // too.
    if (std::erase(_activeScreens, type) == 0)
        return;
    ScreenBase& screen = *_screens.at(type);
    // The popup below comes back once this one is gone.
    screen.Hide(instant, [this, onComplete = std::move(onComplete)] {
        CoverAllButTheFrontPopup();
        if (onComplete)
            onComplete();
    });
    // The popup that comes back takes the dim over at once, so that the one that fades out does not dim twice.
    LeaveTheDimToTheFrontPopup();
    // Comes at the start of a fade, so ahead of `onComplete`; after an instant hide it follows
    // `onComplete`.
    _services->signalBus.Fire(ScreenClosedSignal{type});
}

void UIService::CloseAllActiveScreens(bool instant) {
    // Goes through a copy, since `HideScreen` erases from `_activeScreens`.
    for (const ScreenType type : std::vector(_activeScreens))
        HideScreen(type, instant);
}

void UIService::CoverAllButTheFrontPopup() {
    bool isCovered = false;
    // From front to back: the first popup found showing is uncovered, and each shown one after it
    // is covered.
    for (ScreenBase* popup : std::views::reverse(_popups)) {
        if (!IsScreenShowing(popup->Type()))
            continue;
        popup->SetCovered(isCovered);
        isCovered = true;
    }
    LeaveTheDimToTheFrontPopup();
}

void UIService::LeaveTheDimToTheFrontPopup() {
    const auto shown = [this](const ScreenBase* popup) { return IsScreenShowing(popup->Type()); };
    const auto front = std::ranges::find_if(std::views::reverse(_popups), shown);
    // The last popup takes its dim away as it fades out.
    if (front == std::views::reverse(_popups).end())
        return;
    for (ScreenBase* popup : _popups)
        popup->SetDimShown(popup == *front);
}

float UIService::DimStandingBesides(const ScreenBase& screen) const {
    float dim = 0;
    // Asks the nodes rather than `_activeScreens`, so a popup that is fading out counts as well.
    // The deepest dim is taken, not the sum: 0.4 and 0.7 give 0.7.
    for (const ScreenBase* popup : _popups)
        if (popup != &screen)
            dim = std::max(dim, popup->ShownDim());
    return dim;
}

bool UIService::IsScreenShowing(ScreenType type) const {
    return std::ranges::count(_activeScreens, type) > 0;
}

bool UIService::HasActiveScreensExcept(ScreenType ignoredType) const {
    return std::ranges::any_of(_activeScreens, [&](ScreenType type) { return type != ignoredType; });
}

bool UIService::IsAnnouncingSkill(int skillId) const {
    const auto* popup = GetActiveScreen<ItemUnlockScreen>(ScreenType::ItemUnlockScreen);
    return popup && popup->IsSkill() && popup->ItemId() == skillId;
}

void UIService::SwitchCheatsScreen() {
    if (IsScreenShowing(ScreenType::Cheats))
        HideScreen(ScreenType::Cheats, true);
    else
        ShowScreen(ScreenType::Cheats, true);
}

void UIService::SwitchInputBlocker(bool isActive) {
    _inputBlocker->SetActive(isActive);
}

void UIService::TurnOffSpeedBoostWidget() {
    if (IsScreenShowing(ScreenType::MainMenuScreen))
        _mainMenu->TurnOffSpeedBoostWidget();
}

MainButton& UIService::GetBottomMainButtonByType(MainButtonType type) const {
    return _mainMenu->TabBar().GetMainBottomButtonByType(type);
}

SubButton* UIService::GetBottomSubButtonByType(MainMenuSubScreenType type) const {
    return _mainMenu->TabBar().GetBottomSubButtonByType(type);
}
