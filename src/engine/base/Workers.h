#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

/// A few threads that run jobs in the order given, at a lower priority than the frame. A job must own all that it
/// touches. Destroying the workers waits for the jobs that have begun, and drops the others.
class Workers {
public:
    explicit Workers(int threads = 2);

    /// The future holds the job's result, or what it threw. Dropping it does not wait.
    template <class Job>
    auto Run(Job job) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

    /// False when there is still work after `limit`.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    void Enqueue(std::function<void()> job);
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _waiting;
    int _unfinished = 0;
    std::vector<std::jthread> _threads;
};
