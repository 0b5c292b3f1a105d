#pragma once

#include "engine/base/Log.h"
#include "engine/tasks/Routine.h"

#include <vector>

/// Resumes the routines whose waits are over, in the order in which those waits began.
class Scheduler {
public:
    Scheduler(const FrameClock& clock, Log& log) : _clock(clock), _log(log) {}
    Scheduler(const Scheduler&) = delete;

    /// Once per frame.
    void ResumeDue();

    const FrameClock& Clock() const { return _clock; }
    /// How many routines have died of an exception. Each was logged as an error.
    int FailureCount() const { return _failureCount; }
    int WaitingCount() const;

private:
    friend class TaskScope;

    std::shared_ptr<Routine> Prepare(Task task);
    void Resume(std::shared_ptr<Routine> routine);
    bool IsDue(const Routine& routine) const;
    void Report(const std::exception_ptr& failure);

    const FrameClock& _clock;
    Log& _log;
    std::vector<std::shared_ptr<Routine>> _waiting;
    int _failureCount = 0;
};
