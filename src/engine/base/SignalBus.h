#pragma once

#include "engine/base/Event.h"

#include <typeindex>
#include <unordered_map>

/// Delivers a signal, any plain struct, to every subscriber of its type before `Fire` returns.
/// The rules of `Event` hold; a signal that nobody listens to does nothing.
class SignalBus {
public:
    /// The handler takes the signal, or nothing.
    template <class Signal, class Handler>
    Subscription Subscribe(Handler handler) {
        return Channel<Signal>().Subscribe(std::move(handler));
    }

    template <class Signal, class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Channel<Signal>().Subscribe(owner, method);
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Channel<Signal>()(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& Channel() {
        auto& channel = _channels[typeid(Signal)];
        if (!channel)
            channel = std::make_shared<Event<const Signal&>>();
        return *static_cast<Event<const Signal&>*>(channel.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _channels;
};
