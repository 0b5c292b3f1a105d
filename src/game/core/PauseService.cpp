/*
 * Passes pause requests on to `SharedData`, which holds the flag, so other readers of it see the
 * same state.
 */
#include "game/core/PauseService.h"

#include "engine/base/SignalBus.h"
#include "game/core/SharedData.h"
#include "game/signals/FlowSignals.h"

PauseService::PauseService(SharedData& sharedData, SignalBus& signalBus)
    : _sharedData(sharedData), _signalBus(signalBus) {}

void PauseService::Init() {
    _subscriptions += _signalBus.Subscribe<SetPauseSignal>([this](const SetPauseSignal& signal) {
        // Requests that change nothing stop here; direct calls of `SetPaused` do not.
        if (signal.IsPaused != IsPaused())
            SetPaused(signal.IsPaused);
    });
    SetPaused(false);
}

bool PauseService::IsPaused() const {
    return _sharedData.IsPaused();
}

void PauseService::SetPaused(bool isPaused) {
    _sharedData.SetPaused(isPaused);
}
