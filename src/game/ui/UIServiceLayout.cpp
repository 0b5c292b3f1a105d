/*
 * Creates the screens and layers of the interface once, inactive or empty, and registers each
 * screen under its type. The order of the calls in `Build` matters: popups share one sorting
 * order, and their order of creation becomes the order of `_popups`, by which `UIService` decides
 * which one is in front. Moving a line therefore changes which popup the player sees first.
 */
#include "engine/widgets/TouchBlocker.h"
#include "game/ui/UIService.h"
#include "game/ui/announcements/GameCompleteScreen.h"
#include "game/ui/announcements/NewTimeLineInfoScreen.h"
#include "game/ui/announcements/SwitchToNextTimeLineScreen.h"
#include "game/ui/cheats/CheatsScreen.h"
#include "game/ui/confirmations/EndGameResetScreen.h"
#include "game/ui/confirmations/ExitGameScreen.h"
#include "game/ui/confirmations/ResetProgressScreen.h"
#include "game/ui/daily_reward/DailyRewardScreen.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "game/ui/language/ChoseLanguageScreen.h"
#include "game/ui/loading/LoadingScreen.h"
#include "game/ui/loading/SwitchTimeLineLoadingScreen.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/rate_us/RateUsScreen.h"
#include "game/ui/result/WinScreen.h"
#include "game/ui/settings/SettingsScreen.h"

namespace {

/// From back to front. Within one layer, what is added later is in front.
enum Layer { Menu = 0, Popups = 10, Pointer = 20, Flying = 30, Transitions = 40, Developer = 50, Blocker = 60 };

Node& AddLayer(Node& canvas, std::string name, Layer layer) {
    Node& node = canvas.AddChild(std::move(name), Fill());
    node.SetSortingOrder(layer);
    return node;
}

} // namespace

template <class Screen>
Screen& UIService::AddScreen(Node& parent, ScreenType type, int sortingOrder) {
    // The node is named after the screen type and starts inactive, as `ScreenBase::Show` expects.
    auto& screen = parent.CreateInactive<Screen>(std::string(ToString(type)), Fill(), *_services, type);
    screen.GetNode().SetSortingOrder(sortingOrder);
    // Add each type once: `emplace` keeps the first entry, while a second popup would still join
    // `_popups`.
    _screens.emplace(type, &screen);
    // Only this layer takes part in covering and dimming. The menu, the loading screens and the
    // cheats neither cover a popup nor get covered by one.
    if (sortingOrder == Popups)
        _popups.push_back(&screen);
    return screen;
}

void UIService::Build(Node& canvas, const GameServices& services) {
    // Must come first, since `AddScreen` hands `*_services` to each screen. Only the address is
    // kept.
    _services = &services;
    Node& screens = canvas.AddChild("Screens", Fill());
    _mainMenu = &AddScreen<MainMenuScreen>(screens, ScreenType::MainMenuScreen, Menu);

    AddScreen<WinScreen>(screens, ScreenType::WinScreen, Popups);
    AddScreen<SettingsScreen>(screens, ScreenType::Settings, Popups);
    AddScreen<ChoseLanguageScreen>(screens, ScreenType::ChoseLanguageScreen, Popups);
    AddScreen<ResetProgressScreen>(screens, ScreenType::ResetProgress, Popups);
    AddScreen<ExitGameScreen>(screens, ScreenType::ExitGame, Popups);
    AddScreen<EndGameResetScreen>(screens, ScreenType::EndGameReset, Popups);
    // A load can show several of these at once.
    AddScreen<GameCompleteScreen>(screens, ScreenType::GameComplete, Popups);
    // With this one, `ItemUnlockScreen` and `DailyRewardScreen` all shown, the daily reward is
    // seen first, then the unlock, then this.
    AddScreen<SwitchToNextTimeLineScreen>(screens, ScreenType::SwitchToNextTimeLine, Popups);
    AddScreen<NewTimeLineInfoScreen>(screens, ScreenType::NewTimeLineInfo, Popups);
    AddScreen<ItemUnlockScreen>(screens, ScreenType::ItemUnlockScreen, Popups);
    AddScreen<RateUsScreen>(screens, ScreenType::RateUsScreen, Popups);
    AddScreen<DailyRewardScreen>(screens, ScreenType::DailyReward, Popups);

    AddScreen<LoadingScreen>(screens, ScreenType::LoadingScreen, Transitions);
    AddScreen<SwitchTimeLineLoadingScreen>(screens, ScreenType::SwitchToNextTimeLineLoading, Transitions);

    AddScreen<CheatsScreen>(screens, ScreenType::Cheats, Developer);

    _tutorialHintView =
        &AddLayer(canvas, "Pointer", Pointer).CreateInactive<TutorialHintView>("TutorialHintView", {}, services);
    _flyingLayer = &AddLayer(canvas, "Flying", Flying);
    // Highest of the layers, so that while active it takes touches ahead of everything below.
    // `SwitchInputBlocker` turns it on and off.
    _inputBlocker = &AddLayer(canvas, "InputBlocker", Blocker);
    _inputBlocker->Add<TouchBlocker>();
    _inputBlocker->SetActive(false);
}
