#pragma once

#include <memory>
#include <utility>
#include <vector>

/// Keeps a listener subscribed, and unsubscribes it when dropped. It may outlive what it listens to.
class [[nodiscard]] Subscription {
public:
    /// What the source and the handle share.
    struct Link {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _link = std::move(other._link);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto link = std::exchange(_link, {}).lock())
            link->connected = false;
    }

    /// Gives up the handle: the listener stays for as long as its source lives.
    void Detach() { _link.reset(); }

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void Clear() { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};
