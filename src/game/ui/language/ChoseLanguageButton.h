#pragma once

#include "game/content/LanguageType.h"
#include "game/ui/kit/Buttons.h"

/// A language under its own name, which is the same whatever language the game is in.
class ChoseLanguageButton : public ThemedButton {
public:
    ChoseLanguageButton(Node& node, LanguageType language);

    LanguageType Language() const { return _languageType; }
    void SetChosen(bool isChosen);

private:
    LanguageType _languageType;
    Image& _checkmark;
};
