#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <memory>
#include <vector>

class Scheduler;

/// Owns routines. Cancelling or destroying it ends each at its wait, also the one that is running and caused it.
/// An exception ends its routine and is logged.
class TaskScope {
public:
    explicit TaskScope(Scheduler& scheduler) : _scheduler(scheduler) {}
    TaskScope(const TaskScope&) = delete;
    ~TaskScope() { Cancel(); }

    /// Runs the task now, up to its first wait.
    void Start(Task task);
    /// Ends what runs here, then starts the task: for a scope that holds one routine at a time.
    void Restart(Task task);
    /// A delayed call: `_tasks.After(RealSeconds(2), [this] { ... });`.
    void After(Wait wait, std::function<void()> action);
    /// The scope can be used again afterwards.
    void Cancel();
    bool IsBusy() const;

private:
    Scheduler& _scheduler;
    std::vector<std::shared_ptr<Routine>> _routines;
};
