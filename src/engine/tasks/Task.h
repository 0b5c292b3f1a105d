#pragma once

#include <coroutine>
#include <exception>
#include <utility>

struct Routine;

/// A coroutine of the game. It does nothing until a `TaskScope` starts it or another task awaits it.
///
/// Take arguments by value and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Routine* routine = nullptr;
        /// The task that awaits this one, if any.
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return ReturnToCaller{}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle)
            _handle.destroy();
    }

    // Awaiting runs the task as a step of the caller's routine, and passes on its exception.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller) noexcept;
    void await_resume() const {
        if (_handle.promise().failure)
            std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class Scheduler;

    struct ReturnToCaller : std::suspend_always {
        void await_suspend(Handle finished) noexcept;
    };

    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};
