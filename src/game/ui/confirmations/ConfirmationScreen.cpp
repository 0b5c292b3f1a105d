#include "game/ui/confirmations/ConfirmationScreen.h"

ConfirmationScreen::ConfirmationScreen(Node& node, const GameServices& services, ScreenType type,
                                       const Question& question)
    : ScreenBase(node, services, type) {
    BuildLayout(question);
    OnClick(*_cancelButton, [this] {
        SetAnswerable(false);
        OnCancelled();
        Close();
    });
    OnClick(*_confirmButton, [this] {
        SetAnswerable(false);
        OnConfirmed();
    });
}

void ConfirmationScreen::Show(bool instant) {
    SetAnswerable(true);
    ScreenBase::Show(instant);
}

void ConfirmationScreen::SetAnswerable(bool isAnswerable) {
    _cancelButton->SetInteractable(isAnswerable);
    _confirmButton->SetInteractable(isAnswerable);
}
