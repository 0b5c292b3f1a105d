/*
 * Shows the settings and writes a changed toggle straight into the save. Outside a game it offers
 * to reset the progress, inside one to leave the level. The toggles are set from the save at each
 * showing; a tap on one goes through Flip, which changes the value, saves it and then updates the
 * toggle.
 */
#include "game/ui/settings/SettingsScreen.h"

#include "game/core/SharedData.h"
#include "game/services/sounds/SoundsService.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/kit/SettingsToggle.h"

SettingsScreen::SettingsScreen(Node& node, const GameServices& services, ScreenType type)
    : PausingScreen(node, services, type) {
    BuildLayout();
    OnClick(*_closeButton, this, &SettingsScreen::OnCloseClicked);
    OnClick(_musicToggle->ToggleButton(), this, &SettingsScreen::OnMusicClicked);
    OnClick(_soundsToggle->ToggleButton(), this, &SettingsScreen::OnSoundsClicked);
    OnClick(*_languageButton, this, &SettingsScreen::OnLanguageClicked);
    OnClick(*_resetProgressButton, this, &SettingsScreen::OnResetProgressClicked);
    OnClick(*_exitLevelButton, this, &SettingsScreen::OnExitLevelClicked);
}

void SettingsScreen::Show(bool instant) {
    // Runs before the base shows the screen, so that it appears with the right buttons and
    // toggles.
    Init();
    PausingScreen::Show(instant);
}

void SettingsScreen::Init() {
    const bool inGame = _services.sharedData.InGame;
    _resetProgressButton->SetActive(!inGame);
    _exitLevelButton->SetActive(inGame);
    UpdateToggles();
}

void SettingsScreen::UpdateToggles() {
    PlaySound(SoundType::UiClick);
    _musicToggle->SetToggle(Save().music, true);
    _soundsToggle->SetToggle(Save().sounds, true);
}

void SettingsScreen::OnCloseClicked() {
    PlaySound(SoundType::CloseButtonClick);
    Close();
}

void SettingsScreen::OnMusicClicked() {
    Flip(Save().music, *_musicToggle);
    // Flip has already changed the save, so this passes on the new value.
    _services.soundsService.SwitchMusic(Save().music);
}

void SettingsScreen::OnSoundsClicked() {
    Flip(Save().sounds, *_soundsToggle);
}

void SettingsScreen::OnLanguageClicked() {
    PlaySound(SoundType::UiClick);
    HandOverTo(ScreenType::ChoseLanguageScreen);
}

void SettingsScreen::OnResetProgressClicked() {
    PlaySound(SoundType::UiClick);
    // Fires the signal without closing this screen, unlike the close button, which calls Close.
    Fire(ShowScreenSignal{ScreenType::ResetProgress});
}

void SettingsScreen::OnExitLevelClicked() {
    PlaySound(SoundType::CloseButtonClick);
    Fire(ShowScreenSignal{ScreenType::ExitGame});
}

// The setting comes by reference, so the change lands in the save before WriteSave runs. The
// toggle passed must be the one that shows this same setting.
void SettingsScreen::Flip(bool& setting, SettingsToggle& toggle) {
    // First, so that turning the sounds off is still heard.
    PlaySound(SoundType::UiClick);
    setting = !setting;
    WriteSave();
    toggle.SetToggle(setting, false);
}
