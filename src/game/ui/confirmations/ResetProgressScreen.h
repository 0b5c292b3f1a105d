/*
 * Plays a click sound and then fires ResetProgressSignal on a confirmed answer; it deletes nothing
 * itself and leaves the rest of the dialog to ConfirmationScreen.
 */
#pragma once

#include "game/signals/FlowSignals.h"
#include "game/ui/confirmations/ConfirmationScreen.h"

/// Asks before all progress is deleted.
class ResetProgressScreen : public ConfirmationScreen {
public:
    ResetProgressScreen(Node& node, const GameServices& services, ScreenType type)
        : ConfirmationScreen(node, services, type, {"reset_progress", "alert", "ResetProgressButton"}) {}

private:
    void OnConfirmed() override {
        PlaySound(SoundType::UiClick);
        Fire<ResetProgressSignal>();
    }
};
