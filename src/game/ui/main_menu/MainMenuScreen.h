#pragma once

#include "game/content/MainMenuSubScreenType.h"
#include "game/ui/ScreenBase.h"

#include <map>

class MainBottomPanel;
class MainMenuSubScreenBase;
class TopPanel;

/// The home screen, which stays shown during battles: one page at a time, and the panels around it.
class MainMenuScreen : public ScreenBase {
public:
    MainMenuScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    void ShowPlayButtonWithAnimation() {}
    /// Opens a page as a tap on its tab would; ignored while the tab bar is hidden.
    void ShowSubScreen(MainMenuSubScreenType page);
    void TurnOffSpeedBoostWidget() {}

    MainMenuSubScreenType ActivePageType() const { return _activePage; }
    MainMenuSubScreenBase& Page(MainMenuSubScreenType page) const { return *_subScreens.at(page); }
    MainBottomPanel& TabBar() const { return *_mainBottomPanel; }
    TopPanel& GetTopPanel() const { return *_topPanel; }

private:
    void BuildLayout();
    template <class SubScreen>
    SubScreen& AddPage(Node& parent, MainMenuSubScreenType page, std::string name, const Placement& placement);

    void OnEnable() override;
    void Init();
    void ShowPage(MainMenuSubScreenType page);
    void OnScreenChangeButtonClicked(MainMenuSubScreenType page);
    void OnSettingsClicked();

    std::map<MainMenuSubScreenType, MainMenuSubScreenBase*> _subScreens;
    Node* _pageBackdrop = nullptr;
    MainBottomPanel* _mainBottomPanel = nullptr;
    TopPanel* _topPanel = nullptr;

    MainMenuSubScreenType _activePage = MainMenuSubScreenType::Battle;
};
