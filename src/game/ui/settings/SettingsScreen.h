#pragma once

#include "game/ui/ScreenBase.h"

class SettingsToggle;

/// Music, sounds, the language and the ways out. The game is paused until the popup has faded away.
class SettingsScreen : public ScreenBase {
public:
    SettingsScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;

private:
    void BuildLayout();

    void OnDisable() override;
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
