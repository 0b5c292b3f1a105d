/*
 * Builds the menu's node tree and fills in the pointers and controllers that the rest of
 * MainMenuScreen works with; the constructor runs it before anything else uses them. The battle
 * interface comes first, then the other pages, then the top panel and the tab bar. Pages start
 * inactive and are entered in a map by type, through which they are later shown and hidden. The
 * quest widget and the side panels are children of the battle page, so they go with it.
 */
#include "engine/widgets/SafeAreaHandler.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/MainMenuSubScreenBase.h"
#include "game/ui/main_menu/MenuMetrics.h"
#include "game/ui/main_menu/base_upgrade/BaseUpgradeSubScreen.h"
#include "game/ui/main_menu/battle/BattleSubScreen.h"
#include "game/ui/main_menu/cards/CardsSubScreen.h"
#include "game/ui/main_menu/evolution/EvolutionSubScreen.h"
#include "game/ui/main_menu/shop/ShopSubscreen.h"
#include "game/ui/main_menu/skills/SkillsSubScreen.h"
#include "game/ui/main_menu/spawn/GameBottomPanel.h"
#include "game/ui/main_menu/speed_boost/SpeedBoosterWidgetView.h"
#include "game/ui/main_menu/tabs/MainBottomPanel.h"
#include "game/ui/main_menu/timeline/TimelineSubScreen.h"
#include "game/ui/main_menu/top/TopPanel.h"
#include "game/ui/main_menu/upgrades/UpgradesSubScreen.h"

using namespace MenuMetrics;

// Creates a page hidden, enters it under its type and returns it as its own class, since the map
// knows only the base class.
template <class SubScreen>
SubScreen& MainMenuScreen::AddPage(Node& parent, MainMenuSubScreenType page, std::string name,
                                   const Placement& placement) {
    auto& subScreen = parent.CreateInactive<SubScreen>(std::move(name), placement, _services);
    // A tap on its tab shows it at once.
    subScreen.GetNode().KeepReady(true);
    // Each type may be added just once: for a second page the map would keep the first, while the
    // caller got a reference to the second.
    _subScreens.emplace(page, &subScreen);
    return subScreen;
}

void MainMenuScreen::BuildLayout() {
    Node& screen = GetNode();
    _pageBackdrop =
        &screen.Create<Image>("Backdrop", Fill(), UiPicture(screen, "frames/page"), ImageFit::Cover).GetNode();
    // Hidden behind the battle page, and shown with every other.
    _pageBackdrop->KeepReady(true);
    // The backdrop spans the whole screen, while everything created from here on sits within the
    // safe area.
    Node& safeArea = screen.Create<SafeAreaHandler>("", Fill()).GetNode();

    using enum MainMenuSubScreenType;
    // Both placements leave room for the tab bar and for the rise of the selected tab. The second
    // replaces the margin of 10 with the height of a row of sub tabs.
    constexpr Placement AboveTabs = Fill(0, TopHeight, 0, TabsHeight + SelectedTabRise + 10);
    constexpr Placement AboveSubTabs = Fill(0, TopHeight, 0, TabsHeight + SelectedTabRise + SubTabsHeight);
    // Must run before the quest widget is made, whose parent is looked up with Page: that throws
    // for a page not yet added.
    BuildBattleInterface(safeArea);

    AddPage<UpgradesSubScreen>(safeArea, Upgrades, "UpgradesSubScreen", AboveSubTabs);
    AddPage<EvolutionSubScreen>(safeArea, Evolution, "EvolutionSubScreen", AboveSubTabs);
    AddPage<BaseUpgradeSubScreen>(safeArea, BaseUpgrade, "BaseUpgradeSubScreen", AboveSubTabs);
    AddPage<TimelineSubScreen>(safeArea, Timeline, "TimelineSubScreen", AboveTabs);
    AddPage<SkillsSubScreen>(safeArea, Skills, "SkillsSubScreen", AboveSubTabs);
    AddPage<CardsSubScreen>(safeArea, Cards, "CardsSubScreen", AboveSubTabs);
    AddPage<ShopSubscreen>(safeArea, Shop, "ShopSubscreen", AboveTabs);

    _questWidgetView = &Page(Battle).GetNode().CreateInactive<QuestWidgetView>(
        "QuestWidgetView", At(Anchor::Top, {0, -270}, {410, 132}), _services);
    _topPanel = &safeArea.Create<TopPanel>("TopPanel", TopBand(TopHeight), _services);
    _mainBottomPanel = &safeArea.Create<MainBottomPanel>("MainBottomPanel", BottomBand(TabsHeight), _services);
}

void MainMenuScreen::BuildBattleInterface(Node& safeArea) {
    // A child of the safe area and not of the battle page, so a change of page does not hide it.
    _gameBottomPanel = &safeArea.CreateInactive<GameBottomPanel>("GameBottomPanel", SpawnPanel, _services);
    _battleSubScreen = &AddPage<BattleSubScreen>(safeArea, MainMenuSubScreenType::Battle, "BattleSubScreen", Fill());

    // The side panels go with the battle page, so that they cover no other.
    Node& page = _battleSubScreen->GetNode();
    // The controllers take their views on construction, so they stay empty until here. They must
    // be filled before OnEnable, which uses them without a check.
    _leftSidePanelController.emplace(
        page.Create<LeftSidePanelView>("LeftSidePanel", OnSpawnPanel(Anchor::Left, {80, 62}, {130, 130}), _services));
    _rightSidePanelController.emplace(
        page.Create<RightSidePanelView>("RightSidePanel", At(Anchor::TopRight, {-76, -290}, {136, 108})), _services);

    // Its video tab stands out above it; it keeps clear of the settings button.
    const Placement besideRibbon = At(Anchor::TopRight, {-59, -176}, {108, 96});
    // Unlike the side panels, this widget is not under the battle page, so it is not hidden along
    // with that page. It starts inactive.
    _speedBoostWidgetController.emplace(
        safeArea.CreateInactive<SpeedBoosterWidgetView>("SpeedBoostWidget", besideRibbon, _services), _services);
}
