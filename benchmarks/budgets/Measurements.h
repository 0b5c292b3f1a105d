#pragma once

// Each of these prints its figures, and answers whether they kept to their budgets.

#include "benchmarks/budgets/Process.h"

/// A program from its start to its first presented frame.
struct Launch {
    Timing timing;
    double megabytes = 0;
};

/// How much the game's peak may lie above the bare window's.
constexpr double MostExtraMegabytes = 100;

Launch LaunchBareWindow();

/// The real program against the bare window, in turns.
bool MeasureLaunch();
/// The longest frames and the peak memory of a visit to every page, popup and stage.
bool MeasureTour(int runs, double bareMegabytes);
/// How memory grows over 200 drawn battles of a new game.
bool MeasureCampaign(double bareMegabytes);
/// The same battles without drawing, against real time.
bool MeasureHeadless();
