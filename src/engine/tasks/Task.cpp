#include "engine/tasks/Task.h"

#include "engine/tasks/Routine.h"

// Control always passes between tasks through the scheduler, so that a cancelled routine stops at any await.

void Task::await_suspend(Handle caller) noexcept {
    Routine& routine = *caller.promise().routine;
    _handle.promise().routine = &routine;
    _handle.promise().caller = caller;
    routine.current = _handle;
    routine.continues = true;
}

void Task::ReturnToCaller::await_suspend(Handle finished) noexcept {
    if (const auto caller = finished.promise().caller) {
        Routine& routine = *finished.promise().routine;
        routine.current = caller;
        routine.continues = true;
    }
}
