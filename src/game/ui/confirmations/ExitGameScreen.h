#pragma once

#include "game/signals/FlowSignals.h"
#include "game/ui/confirmations/ConfirmationScreen.h"

/// Asks before a battle is left, and its coins with it.
class ExitGameScreen : public ConfirmationScreen {
public:
    ExitGameScreen(Node& node, const GameServices& services, ScreenType type)
        : ConfirmationScreen(node, services, type, {"exit_battle", "swords", "ExitButton"}) {}

private:
    void OnConfirmed() override {
        PlaySound(SoundType::CloseButtonClick);
        Fire(QuitBattleSignal{.MinedCoinForBattle = 0});
    }
};
