/*
 * Prints each figure as an aligned line, with a verdict if it has a budget, and gathers the
 * verdicts into one answer.
 */
#include "benchmarks/budgets/Report.h"

#include <fmt/format.h>

#include <cstdlib>

Report::Report(std::string_view heading) {
    double load = 0;
    // If the system gives no load, it is printed as 0.0.
    getloadavg(&load, 1);
    fmt::print("\n{} (load average {:.1f})\n", heading, load);
}

void Report::Note(std::string_view what, double value, std::string_view unit, std::string_view remark) const {
    fmt::print("  {:<44} {:>8.1f} {:<3} {}\n", what, value, unit, remark);
    std::fflush(stdout);
}

void Report::AtMost(double budget, std::string_view what, double value, std::string_view unit,
                    std::string_view remark) {
    Note(what, value, unit, fmt::format("{}: at most {}  {}", Judge(value <= budget), budget, remark));
}

void Report::AtLeast(double budget, std::string_view what, double value, std::string_view unit) {
    Note(what, value, unit, fmt::format("{}: at least {}", Judge(value >= budget), budget));
}

// A value equal to its budget is kept. Once one is missed, later ones that are kept cannot undo
// it.
std::string_view Report::Judge(bool kept) {
    _allKept = _allKept && kept;
    return kept ? "ok" : "MISSED";
}
