// Measures the game against its budgets of time and memory; see docs/performance.md.

#include "benchmarks/budgets/Measurements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int TourRuns = 3;

struct Section {
    std::string_view name;
    bool (*measure)();
};

// The lambdas capture nothing, which is what lets them stand as plain function pointers.
constexpr Section Sections[] = {
    {"launch", MeasureLaunch},
    {"tour", [] { return MeasureTour(TourRuns, LaunchBareWindow().megabytes); }},
    {"campaign", [] { return MeasureCampaign(LaunchBareWindow().megabytes); }},
    {"headless", MeasureHeadless},
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // Names are checked before anything is measured, so a misspelt one ends with exit code 2 at
    // once.
    for (const std::string_view name : wanted) {
        if (std::ranges::count(Sections, name, &Section::name) == 0) {
            fmt::print(stderr, "usage: budgets [launch] [tour] [campaign] [headless]\n");
            return 2;
        }
    }
    // The last argument keeps a video driver that the environment already names.
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", false);

    bool allKept = true;
    // `RunApart` stands to the left of `&&`, so a section still runs after an earlier one has
    // failed.
    for (const Section& section : Sections)
        if (wanted.empty() || std::ranges::count(wanted, section.name) > 0)
            allKept = RunApart(section.measure) && allKept;
    return allKept ? 0 : 1;
}
