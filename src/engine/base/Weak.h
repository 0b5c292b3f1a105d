#pragma once

#include <memory>

/// Base of what can be pointed at by a `Weak` handle.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    /// Reads false from the moment the object is destroyed.
    std::shared_ptr<const bool> AliveFlag() const {
        if (!_aliveFlag)
            _aliveFlag = std::make_shared<bool>(!_expired);
        return _aliveFlag;
    }

protected:
    Watchable() = default;
    ~Watchable() { Expire(); }

    /// Empties every handle now, for an object whose memory is freed later.
    void Expire() {
        _expired = true;
        if (_aliveFlag)
            *_aliveFlag = false;
    }

    bool IsExpired() const { return _expired; }

private:
    mutable std::shared_ptr<bool> _aliveFlag;
    bool _expired = false;
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _alive(object ? object->AliveFlag() : nullptr) {}
    Weak(T& object) : Weak(&object) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};
