#pragma once

// Starting other processes, and asking Linux what a process has used.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

/// Milliseconds on the wall clock, and of processor time.
struct Timing {
    double wall = 0;
    double processor = 0;

    /// With the processor time of this thread.
    static Timing Now();
    /// With that of all the threads of a process.
    static Timing Now(pid_t process);

    Timing operator-(const Timing& start) const { return {wall - start.wall, processor - start.processor}; }
    /// Other work on the machine can only add time, so the least of several runs is the truest.
    void KeepLeast(const Timing& other);
};

/// The most that was resident at once so far; by default in this process.
double PeakMegabytes(pid_t process = 0);
/// Lets this process's peak start again from what it holds now.
void RestartPeakMemory();

/// Runs a measurement in a process of its own, so that its peak memory is its own. False if it fails or throws.
bool RunApart(const std::function<bool()>& measure);

/// Another program, which is ended with this object.
class ChildProgram {
public:
    explicit ChildProgram(std::vector<std::string> command);
    ChildProgram(const ChildProgram&) = delete;
    ~ChildProgram();

    pid_t Id() const { return _id; }
    /// Until it has written this to its standard error. Throws what it wrote if it ends before.
    void WaitForLog(std::string_view text);

private:
    pid_t _id = 0;
    int _log = -1;
};
