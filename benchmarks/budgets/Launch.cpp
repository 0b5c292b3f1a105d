/*
 * Starts two programs by turns, times each until it logs its first frame, and budgets the ratio of
 * their best wall times. Each start is a new child process, ended once its figures are taken.
 * Through the turns, a slow spell of the machine tends to fall on both.
 */
#include "benchmarks/budgets/Measurements.h"
#include "benchmarks/budgets/Report.h"
#include "engine/platform/TemporaryFolder.h"

#include <fmt/format.h>

namespace {

constexpr int Runs = 15;
constexpr double MostTimesBare = 4;

Launch Start(std::vector<std::string> command) {
    // Processor time stays zero here: the child's clock counts from its own start, so this
    // thread's time must not be subtracted from it.
    const Timing start{.wall = Timing::Now().wall};
    ChildProgram program(std::move(command));
    program.WaitForLog("The first frame is on screen");
    // Both are read while the child still runs, before the destructor ends it.
    return {Timing::Now(program.Id()) - start, PeakMegabytes(program.Id())};
}

Launch LaunchGame(const TemporaryFolder& data) {
    // The line that it waits for is printed only with the whole log.
    return Start({PROGRAMS_DIR "/epochlane", "--verbose", "--size", "540x960", "--data-dir", data.Path()});
}

void NoteLaunch(const Report& report, std::string_view what, const Launch& launch) {
    report.Note(what, launch.timing.wall, "ms",
                fmt::format("{:.0f} ms of processor time, {:.0f} MB", launch.timing.processor, launch.megabytes));
}

} // namespace

Launch LaunchBareWindow() {
    return Start({PROGRAMS_DIR "/bare_window"});
}

bool MeasureLaunch() {
    Report report(fmt::format("Launch to the first frame, best of {}", Runs));
    const TemporaryFolder data;
    // This pair counts as the first run, and its megabytes are the ones reported, as the loop
    // lowers only the timings.
    Launch bare = LaunchBareWindow(), game = LaunchGame(data);
    for (int run = 1; run < Runs; ++run) {
        bare.timing.KeepLeast(LaunchBareWindow().timing);
        game.timing.KeepLeast(LaunchGame(data).timing);
    }
    NoteLaunch(report, "bare window", bare);
    NoteLaunch(report, "game, with the menu built and drawn", game);
    report.AtMost(MostTimesBare, "game against bare window", game.timing.wall / bare.timing.wall, "x");
    return report.AllKept();
}
