#pragma once

#include "game/content/MainButtonType.h"
#include "game/content/MainMenuSubScreenType.h"
#include "game/guidance/tutorial/TutorialScreens.h"
#include "game/ui/ScreenBase.h"

#include <map>

class MainButton;
class MainMenuScreen;
class SubButton;
class TutorialHintView;

/// The registry of screens. Any number can be shown at once, and closing one never reopens another; of the popups that
/// are shown, the others wait unseen behind the one in front.
class UIService final : public TutorialScreens {
public:
    /// Builds the whole interface, hidden, below `canvas`.
    void Build(Node& canvas, const GameServices& services);
    void Init();
    void Dispose();

    /// Does nothing to a screen that is shown; one that is still fading out is shown anew.
    ScreenBase& ShowScreen(ScreenType type, bool instant);
    /// For a caller that goes on to talk to the screen.
    template <class T>
    T& ShowScreen(ScreenType type, bool instant) {
        return dynamic_cast<T&>(ShowScreen(type, instant));
    }
    /// Does nothing, and does not call back, unless the screen is shown.
    void HideScreen(ScreenType type, bool instant, std::function<void()> onComplete = {});
    void CloseAllActiveScreens(bool instant);

    /// Null unless a `T` is shown under that type.
    template <class T>
    T* GetActiveScreen(ScreenType type) const {
        return IsScreenShowing(type) ? dynamic_cast<T*>(_screens.at(type)) : nullptr;
    }
    bool IsScreenShowing(ScreenType type) const;
    bool HasActiveScreensExcept(ScreenType ignoredType) const override;
    bool IsAnnouncingSkill(int skillId) const override;
    /// In the order they were shown.
    const std::vector<ScreenType>& ActiveScreens() const { return _activeScreens; }

    void SwitchCheatsScreen();
    void SwitchInputBlocker(bool isActive);
    bool IsInputBlocked() const { return _inputBlocker->IsActive(); }
    void TurnOffSpeedBoostWidget();

    MainMenuScreen& MainMenu() const { return *_mainMenu; }
    MainButton& GetBottomMainButtonByType(MainButtonType type) const;
    /// Null for a page without a sub tab.
    SubButton* GetBottomSubButtonByType(MainMenuSubScreenType type) const;
    TutorialHintView& HintView() const { return *_tutorialHintView; }
    /// Where coins and crystals fly: above the popups, below the transitions.
    Node& FlyingLayer() const { return *_flyingLayer; }

private:
    template <class Screen>
    Screen& AddScreen(Node& parent, ScreenType type, int sortingOrder);
    template <class Signal>
    void OpenPageOn(MainMenuSubScreenType page);
    /// Of the popups that are shown, only the one in front is seen.
    void CoverAllButTheFrontPopup();
    /// However many popups stand, or come and go, what lies behind them is dimmed once.
    void LeaveTheDimToTheFrontPopup();
    /// The deepest dim of the other popups that are shown, or still fading in or out, from 0 to 1.
    float DimStandingBesides(const ScreenBase& screen) const;

    const GameServices* _services = nullptr;
    std::map<ScreenType, ScreenBase*> _screens;
    /// From back to front.
    std::vector<ScreenBase*> _popups;
    std::vector<ScreenType> _activeScreens;
    MainMenuScreen* _mainMenu = nullptr;
    TutorialHintView* _tutorialHintView = nullptr;
    Node* _flyingLayer = nullptr;
    Node* _inputBlocker = nullptr;
    Subscriptions _subscriptions;
};
