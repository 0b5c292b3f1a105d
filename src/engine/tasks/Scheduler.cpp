/*
 * Resumes routines from a waiting list. A routine whose wait is over leaves the list and runs
 * until it waits again, which appends it, or ends, which destroys its coroutine frames. Waits that
 * begin during a pass are first checked in the next one, and routines cancelled while waiting are
 * dropped when a pass meets them.
 */
#include "engine/tasks/Scheduler.h"

void Scheduler::ResumeDue() {
    // New waits are appended, which keeps the list in the order in which the waits began.
    for (std::size_t i = 0, count = _waiting.size(); i < count; ++i) {
        try {
            if (_waiting[i]->ended)
                _waiting[i].reset();
            else if (IsDue(*_waiting[i]))
                Resume(std::move(_waiting[i]));
        } catch (...) {
            // Only a wait's condition throws here: a task keeps its own exceptions.
            Report(std::current_exception());
            if (const auto routine = std::move(_waiting[i])) {
                routine->ended = true;
                routine->root = {};
            }
        }
    }
    std::erase(_waiting, nullptr);
}

int Scheduler::WaitingCount() const {
    return std::ranges::count_if(_waiting, [](const auto& routine) { return routine && !routine->ended; });
}

std::shared_ptr<Routine> Scheduler::Prepare(Task task) {
    auto routine = std::make_shared<Routine>();
    routine->scheduler = this;
    routine->current = task._handle;
    // A plain pointer, because the routine owns the task: a shared one would form a cycle that
    // keeps both alive.
    task._handle.promise().routine = routine.get();
    routine->root = std::move(task);
    return routine;
}

void Scheduler::Resume(std::shared_ptr<Routine> routine) {
    // Left in place, the old condition would also hold up the next wait.
    routine->condition = nullptr;
    routine->running = true;
    // Awaiting a task or returning from one only sets `current` and `continues`, so nested tasks
    // take turns in this loop instead of deepening the stack.
    do {
        routine->continues = false;
        routine->current.resume();
    } while (routine->continues && !routine->ended);
    routine->running = false;

    if (const Task::Handle root = routine->root._handle; root.done()) {
        routine->ended = true;
        if (root.promise().failure)
            Report(root.promise().failure);
    }
    if (routine->ended)
        routine->root = {};
    else
        _waiting.push_back(std::move(routine));
}

bool Scheduler::IsDue(const Routine& routine) const {
    // Sixty frames add up to a hair more or less than a second.
    constexpr double Tolerance = 1e-6;
    // The condition stands last, so it is not asked before the time and the frame have come.
    return _clock.Now(routine.timeBase) + Tolerance >= routine.dueTime && _clock.Frame() >= routine.dueFrame &&
           (!routine.condition || routine.condition());
}

void Scheduler::Report(const std::exception_ptr& failure) {
    ++_failureCount;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        _log.Error("A routine failed: {}", error.what());
    } catch (...) {
        _log.Error("A routine failed");
    }
}
