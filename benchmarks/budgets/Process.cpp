/*
 * Reads clocks and peak memory from Linux, and runs work in other processes, either a fork of this
 * one or a spawned program. A spawned program's standard error comes back through a pipe, which
 * tells the caller how far it has got. Its clock and memory can be asked for by its id until its
 * object is destroyed.
 */
#include "benchmarks/budgets/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Timing Timing::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Timing Timing::Now(pid_t process) {
    clockid_t processorClock{};
    clock_getcpuclockid(process, &processorClock);
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(processorClock)};
}

void Timing::KeepLeast(const Timing& other) {
    wall = std::min(wall, other.wall);
    processor = std::min(processor, other.processor);
}

double PeakMegabytes(pid_t process) {
    constexpr std::string_view Key = "VmHWM:";
    std::ifstream status(fmt::format("/proc/{}/status", process != 0 ? process : getpid()));
    // The kernel's kB are 1024 bytes, so 100000 kB becomes 102.4 MB.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(Key))
            return std::stod(line.substr(Key.size())) * 1024 / 1e6;
    throw std::runtime_error("The system does not tell the peak memory");
}

void RestartPeakMemory() {
    if (!(std::ofstream("/proc/self/clear_refs") << "5"))
        throw std::runtime_error("The system cannot restart the peak memory");
}

bool RunApart(const std::function<bool()>& measure) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            // Exiting here keeps the child from returning into the caller's code.
            std::exit(measure() ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            fmt::print(stderr, "budgets: {}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    // Death by a signal also gives a nonzero status, so a crash counts as a failure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

ChildProgram::ChildProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close when the child's program starts; only the copy made as its standard error
    // stays open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this writing end left open, reading would never reach the end of the log.
    close(ends[1]);
    _log = ends[0];
    // The destructor does not run when a constructor throws, so the pipe is closed here.
    if (error != 0) {
        close(_log);
        throw std::runtime_error(fmt::format("Cannot start {}", command[0]));
    }
}

ChildProgram::~ChildProgram() {
    kill(_id, SIGTERM);
    waitpid(_id, nullptr, 0);
    close(_log);
}

void ChildProgram::WaitForLog(std::string_view text) {
    std::string written;
    // Searches all that has come so far, as the text may be split between two reads.
    while (written.find(text) == written.npos) {
        char buffer[1024];
        const ssize_t count = read(_log, buffer, sizeof buffer);
        if (count <= 0)
            throw std::runtime_error(fmt::format("A program ended early: {}", written));
        written.append(buffer, count);
    }
}
