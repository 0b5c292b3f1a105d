/*
 * Shares ownership of started routines with the scheduler, so that cancelling can end them while
 * they are still on its waiting list.
 */
#include "engine/tasks/TaskScope.h"

#include "engine/tasks/Scheduler.h"

namespace {

Task CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void TaskScope::Start(Task task) {
    std::erase_if(_routines, [](const auto& routine) { return routine->ended; });
    // Stored before it runs, so that a task that cancels its own scope finds itself in the list.
    _routines.push_back(_scheduler.Prepare(std::move(task)));
    // Nothing may touch the scope after this call, since the task may have destroyed it.
    _scheduler.Resume(_routines.back());
}

void TaskScope::Restart(Task task) {
    Cancel();
    Start(std::move(task));
}

void TaskScope::After(Wait wait, std::function<void()> action) {
    Start(CallAfter(wait, std::move(action)));
}

void TaskScope::Cancel() {
    for (const auto& routine : std::exchange(_routines, {})) {
        routine->ended = true;
        // A running routine is freed by the scheduler when it reaches its next wait.
        if (!routine->running)
            routine->root = {};
    }
}

bool TaskScope::IsBusy() const {
    return std::ranges::any_of(_routines, [](const auto& routine) { return !routine->ended; });
}
