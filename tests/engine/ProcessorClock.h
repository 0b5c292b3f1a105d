#pragma once

#include <ctime>

/// Seconds of processor time that this thread has had, its system calls included. Unlike the wall clock, it hardly
/// depends on what else the machine runs.
inline double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
