/*
 * Lets the player pick a language, with the stored value as the record of the choice: the marks
 * are read from it at each enabling and after each pick. A pick is stored, then applied, then
 * announced. Closing leads back to the settings.
 */
#include "game/ui/language/ChoseLanguageScreen.h"

#include "engine/base/Enum.h"
#include "engine/platform/KeyValueStore.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/language/ChoseLanguageButton.h"

ChoseLanguageScreen::ChoseLanguageScreen(Node& node, const GameServices& services, ScreenType type)
    : PausingScreen(node, services, type) {
    // Creates the buttons that the lines below wire up, so it must come first.
    BuildLayout();
    OnClick(*_closeButton, this, &ChoseLanguageScreen::OnCloseClicked);
    for (ChoseLanguageButton* button : _languageButtons)
        OnClick(*button, [this, button] { OnLanguageButtonClicked(button->Language()); });
}

void ChoseLanguageScreen::OnEnable() {
    UpdateButtonsActiveStatus();
}

bool ChoseLanguageScreen::IsStored(LanguageType language) const {
    return _services.store.Get(LanguageKey) == ToString(language);
}

void ChoseLanguageScreen::UpdateButtonsActiveStatus() {
    for (ChoseLanguageButton* button : _languageButtons)
        button->SetChosen(IsStored(button->Language()));
}

void ChoseLanguageScreen::OnLanguageButtonClicked(LanguageType language) {
    // A tap on the language already stored makes no sound and sends no signal.
    if (IsStored(language))
        return;
    PlaySound(SoundType::UiClick);
    const std::string name{ToString(language)};
    _services.store.Set(LanguageKey, name);
    _services.localization.SetLanguage(name);
    Fire<LocalizationChangedSignal>();
    UpdateButtonsActiveStatus();
}

void ChoseLanguageScreen::OnCloseClicked() {
    PlaySound(SoundType::UiClick);
    HandOverTo(ScreenType::Settings);
}
