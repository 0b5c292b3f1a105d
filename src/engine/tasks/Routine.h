#pragma once

#include "engine/base/FrameClock.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

class Scheduler;

/// The scheduler's record of one started task and the tasks it awaits. Game code has no use for it.
struct Routine {
    Scheduler* scheduler = nullptr;
    Task root;
    /// The innermost task, which is the one to resume.
    std::coroutine_handle<> current;
    /// `current` goes on at once instead of waiting.
    bool continues = false;
    bool running = false;
    bool ended = false;

    // The wait is over when the frame and the time have come and the condition, if any, holds.
    std::uint64_t dueFrame = 0;
    TimeBase timeBase = TimeBase::Real;
    double dueTime = 0;
    std::function<bool()> condition;
};
