#pragma once

#include "game/content/MainMenuSubScreenType.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/main_menu/side_panels/LeftSidePanelView.h"
#include "game/ui/main_menu/side_panels/RightSidePanelController.h"
#include "game/ui/main_menu/speed_boost/SpeedBoostWidgetController.h"

#include <map>
#include <set>

class BattleSubScreen;
class GameBottomPanel;
class MainBottomPanel;
class MainMenuSubScreenBase;
class QuestWidgetView;
class TopPanel;
struct ScreenClosedSignal;
struct ScreenOpenedSignal;

/// The home screen, which stays shown during battles: one page at a time, and the panels around it.
class MainMenuScreen : public ScreenBase {
public:
    MainMenuScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    /// After a load: brings Play and the side panels in, once the camera has moved out.
    void ShowPlayButtonWithAnimation();
    /// Opens a page as a tap on its tab would; ignored while the tab bar is hidden.
    void ShowSubScreen(MainMenuSubScreenType page);
    void TurnOffSpeedBoostWidget() { _speedBoostWidgetController->TurnOffSpeedBoost(); }

    MainMenuSubScreenType ActivePageType() const { return _activePage; }
    MainMenuSubScreenBase& Page(MainMenuSubScreenType page) const { return *_subScreens.at(page); }
    MainBottomPanel& TabBar() const { return *_mainBottomPanel; }
    QuestWidgetView& QuestWidget() const { return *_questWidgetView; }
    TopPanel& GetTopPanel() const { return *_topPanel; }
    BattleSubScreen& BattlePage() const { return *_battleSubScreen; }
    LeftSidePanelView& LeftSidePanel() const { return _leftSidePanelController->View(); }

private:
    void BuildLayout();
    void BuildBattleInterface(Node& safeArea);
    template <class SubScreen>
    SubScreen& AddPage(Node& parent, MainMenuSubScreenType page, std::string name, const Placement& placement);

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void ShowPage(MainMenuSubScreenType page);
    /// When a stage has been built: the pages that show it get it ready while hidden.
    void ReadyHiddenPages();
    void OnScreenChangeButtonClicked(MainMenuSubScreenType page);
    void OnSettingsClicked();

    void OnStartGameSignalReceived();
    Task OnStartGameSignalReceivedAsync();
    void OnScreenOpenedSignalReceived(const ScreenOpenedSignal& signal);
    void OnScreenClosedSignalReceived(const ScreenClosedSignal& signal);
    void ShowSidePanelsForMode(SidePanelMode mode, bool instant);
    /// `delay` is in real seconds.
    void ShowSidePanelsDelayed(float delay);
    /// Also calls off their delayed return.
    void HideSidePanels(bool instant);

    std::map<MainMenuSubScreenType, MainMenuSubScreenBase*> _subScreens;
    Node* _pageBackdrop = nullptr;
    MainBottomPanel* _mainBottomPanel = nullptr;
    QuestWidgetView* _questWidgetView = nullptr;
    TopPanel* _topPanel = nullptr;
    BattleSubScreen* _battleSubScreen = nullptr;
    GameBottomPanel* _gameBottomPanel = nullptr;
    std::optional<SpeedBoostWidgetController> _speedBoostWidgetController;
    std::optional<LeftSidePanelController> _leftSidePanelController;
    std::optional<RightSidePanelController> _rightSidePanelController;

    MainMenuSubScreenType _activePage = MainMenuSubScreenType::Battle;
    /// From the tap on Play until the menu is next shown.
    bool _isBattleStarted = false;
    std::set<ScreenType> _openedSidePanelsHidingScreens;
    Tween _showSidePanelsDelayedTween;
};
