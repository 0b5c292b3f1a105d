#pragma once

#include "engine/base/Subscription.h"

#include <concepts>
#include <functional>

/// A list of listeners, called in the order they were added.
///
/// A listener may subscribe, unsubscribe, raise the event again or destroy it. One added during a raise first hears
/// the next raise; one removed during a raise is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (_state)
            for (const auto& listener : _state->listeners)
                listener->connected = false;
    }

    /// The handler takes the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->DropDisconnected();
        auto listener = std::make_shared<Listener>();
        if constexpr (std::invocable<Handler&, Args...>)
            listener->call = std::move(handler);
        else
            listener->call = [handler = std::move(handler)](Args...) mutable { handler(); };
        _state->listeners.push_back(listener);
        return Subscription(listener);
    }

    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(std::bind_front(method, owner));
    }

    void operator()(Args... args) const {
        if (!_state)
            return;
        const Raise raise(_state);
        const auto& listeners = raise.state->listeners;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
            if (Listener& listener = *listeners[i]; listener.connected)
                listener.call(args...);
    }

private:
    struct Listener : Subscription::Link {
        std::function<void(Args...)> call;
    };

    struct State {
        std::vector<std::shared_ptr<Listener>> listeners;
        int raises = 0;

        void DropDisconnected() {
            if (raises == 0)
                std::erase_if(listeners, [](const auto& listener) { return !listener->connected; });
        }
    };

    /// Keeps the listeners alive and in their places while they are being called.
    struct Raise {
        explicit Raise(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raises; }
        ~Raise() {
            --state->raises;
            state->DropDisconnected();
        }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> _state;
};
