#include "engine/base/Workers.h"

#include <algorithm>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

/// Ten steps nicer than the frame's thread, so that the scheduler never makes a frame wait for work that can wait. A
/// frame's thread that is already the nicest there is gets workers as nice as itself.
void YieldToTheFrame() {
#if defined(__linux__)
    constexpr int Nicer = 10, Nicest = 19;
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, std::min(getpriority(PRIO_PROCESS, thread) + Nicer, Nicest));
#endif
}

} // namespace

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
    YieldToTheFrame();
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
