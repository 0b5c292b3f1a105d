/*
 * Pauses the game before the popup shows and resumes it once the popup is disabled, unless the
 * handover flag, used up there, is set.
 */
#include "game/ui/PausingScreen.h"

#include "game/signals/FlowSignals.h"
#include "game/signals/ScreenSignals.h"

void PausingScreen::Show(bool instant) {
    Fire(SetPauseSignal{true});
    ScreenBase::Show(instant);
}

void PausingScreen::HandOverTo(ScreenType other) {
    _isHandingOver = true;
    Fire(ShowScreenSignal{other});
    Close();
}

void PausingScreen::OnDisable() {
    if (!std::exchange(_isHandingOver, false))
        Fire(SetPauseSignal{false});
}
