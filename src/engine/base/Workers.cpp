#include "engine/base/Workers.h"

#include <utility>

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

bool Workers::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [this] { return _unfinished == 0; });
}

void Workers::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(job));
    ++_unfinished;
    _changed.notify_all();
}

void Workers::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        std::function<void()> job = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        std::exchange(job, nullptr)();
        lock.lock();
        --_unfinished;
        _changed.notify_all();
    }
}
