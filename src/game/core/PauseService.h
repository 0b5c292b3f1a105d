#pragma once

#include "engine/base/Subscription.h"

class SharedData;
class SignalBus;

/// Stops game time on a `SetPauseSignal`. A pause is a flag and not a count: the last request wins.
class PauseService {
public:
    PauseService(SharedData& sharedData, SignalBus& signalBus);

    void Init();
    void Dispose() { _subscriptions.Clear(); }

    bool IsPaused() const;
    void SetPaused(bool isPaused);

private:
    SharedData& _sharedData;
    SignalBus& _signalBus;
    Subscriptions _subscriptions;
};
