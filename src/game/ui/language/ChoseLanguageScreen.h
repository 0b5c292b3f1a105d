#pragma once

#include "game/content/LanguageType.h"
#include "game/ui/PausingScreen.h"

class ChoseLanguageButton;

/// Chooses the interface's language. The choice is stored apart from the save. Like the settings popup that leads
/// here, it keeps the game paused.
class ChoseLanguageScreen : public PausingScreen {
public:
    ChoseLanguageScreen(Node& node, const GameServices& services, ScreenType type);

private:
    void BuildLayout();

    void OnEnable() override;

    bool IsStored(LanguageType language) const;
    void UpdateButtonsActiveStatus();
    void OnLanguageButtonClicked(LanguageType language);
    void OnCloseClicked();

    Button* _closeButton = nullptr;
    std::vector<ChoseLanguageButton*> _languageButtons;
};
