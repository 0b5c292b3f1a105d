#pragma once

#include "game/ui/PausingScreen.h"

class SettingsToggle;

/// Music, sounds, the language and the ways out. The game is paused until the popup, or the language popup that it
/// leads to, has faded away.
class SettingsScreen : public PausingScreen {
public:
    SettingsScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;

private:
    void BuildLayout();

    void Init();
    void UpdateToggles();

    void OnCloseClicked();
    void OnMusicClicked();
    void OnSoundsClicked();
    void OnLanguageClicked();
    void OnResetProgressClicked();
    void OnExitLevelClicked();
    void Flip(bool& setting, SettingsToggle& toggle);

    Button* _closeButton = nullptr;
    SettingsToggle* _musicToggle = nullptr;
    SettingsToggle* _soundsToggle = nullptr;
    Button* _languageButton = nullptr;
    Button* _resetProgressButton = nullptr;
    Button* _exitLevelButton = nullptr;
};
