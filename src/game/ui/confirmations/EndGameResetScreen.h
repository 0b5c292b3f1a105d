#pragma once

#include "game/signals/FlowSignals.h"
#include "game/ui/confirmations/ConfirmationScreen.h"

/// Asks before a completed game gives way to a new run. Both answers are silent.
class EndGameResetScreen : public ConfirmationScreen {
public:
    EndGameResetScreen(Node& node, const GameServices& services, ScreenType type)
        : ConfirmationScreen(node, services, type, {"end_game_reset", "hourglass", "ResetButton", ButtonColor::Green}) {
    }

private:
    void OnConfirmed() override { Fire<GameCompleteResetProgressSignal>(); }
    void OnCancelled() override {}
};
