#include "engine/tasks/Waits.h"

#include "engine/tasks/Scheduler.h"

void Wait::await_suspend(Task::Handle task) const {
    Routine& routine = *task.promise().routine;
    const FrameClock& clock = routine.scheduler->Clock();
    routine.dueFrame = clock.Frame() + std::max(frames, 1);
    routine.timeBase = timeBase;
    routine.dueTime = clock.Now(timeBase) + seconds;
}

void WaitUntil::await_suspend(Task::Handle task) {
    Routine& routine = *task.promise().routine;
    // A routine that has cancelled itself stops here, and what its condition reads may be gone.
    if (routine.ended)
        return;
    routine.continues = _condition();
    if (!routine.continues) {
        NextFrame().await_suspend(task);
        routine.condition = std::move(_condition);
    }
}
