/*
 * Cancelling runs `OnCancelled` and then closes the popup, while confirming only calls the
 * subclass and closes nothing here.
 */
#include "game/ui/confirmations/ConfirmationScreen.h"

ConfirmationScreen::ConfirmationScreen(Node& node, const GameServices& services, ScreenType type,
                                       const Question& question)
    : ScreenBase(node, services, type) {
    BuildLayout(question);
    OnClick(*_cancelButton, [this] {
        OnCancelled();
        Close();
    });
    OnClick(*_confirmButton, this, &ConfirmationScreen::OnConfirmed);
}
