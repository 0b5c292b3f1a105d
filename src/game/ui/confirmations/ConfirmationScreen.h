#pragma once

#include "game/ui/ScreenBase.h"
#include "game/ui/kit/Buttons.h"

/// Base of the popups that ask before something that cannot be undone. A confirmed one stays up, until the flow that
/// it started closes every screen.
class ConfirmationScreen : public ScreenBase {
public:
    /// The texts are those of `key` + ".title", ".body" and ".confirm".
    struct Question {
        std::string key;
        /// As for `AddIcon`.
        std::string icon;
        std::string confirmButtonName;
        ButtonColor confirmColor = ButtonColor::Red;
    };

protected:
    ConfirmationScreen(Node& node, const GameServices& services, ScreenType type, const Question& question);

    virtual void OnConfirmed() = 0;
    virtual void OnCancelled() { PlaySound(SoundType::CloseButtonClick); }

private:
    void BuildLayout(const Question& question);

    Button* _cancelButton = nullptr;
    Button* _confirmButton = nullptr;
};
