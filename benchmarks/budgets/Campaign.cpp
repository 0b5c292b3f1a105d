/*
 * Plays battles automatically, once drawn to budget memory and once headless to budget speed. The
 * drawn run reads the peak twice within one game and judges the second reading against the first.
 * That peak is the whole process's, so heavier work done earlier in the same process would hide
 * growth.
 */
#include "benchmarks/budgets/DrawnPlay.h"
#include "benchmarks/budgets/Measurements.h"
#include "benchmarks/budgets/Report.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace {

constexpr int FewBattles = 20;
constexpr int ManyBattles = 200;
constexpr double MostGrowthPercent = 10;
constexpr double LeastTimesRealTime = 200;

} // namespace

bool MeasureCampaign(double bareMegabytes) {
    Report report("Peak memory of a new game, played with drawing");
    DrawnPlay play;
    Autoplay(play.Player(), AutoplayGoal::Battles(FewBattles));
    const double early = PeakMegabytes();
    report.Note(fmt::format("after {} battles", FewBattles), early, "MB");
    // 180 more in the same game, which makes 200 in all.
    Autoplay(play.Player(), AutoplayGoal::Battles(ManyBattles - FewBattles));
    const double late = PeakMegabytes();
    report.Note(fmt::format("after {} battles", ManyBattles), late, "MB",
                fmt::format("on stage {}", play.Player().Game().sharedData.SaveData.globalStage + 1));
    // A peak of 200 MB that becomes 215 has grown by 7.5 %, within the 10 allowed.
    report.AtMost(MostGrowthPercent, "growth", (late / early - 1) * 100, "%");
    report.AtMost(MostExtraMegabytes, "above the bare window", late - bareMegabytes, "MB");
    return report.AllKept();
}

bool MeasureHeadless() {
    Report report(fmt::format("{} battles of a new game, headless", ManyBattles));
    const Timing start = Timing::Now();
    Playtest playtest;
    Autoplay(playtest, AutoplayGoal::Battles(ManyBattles));
    const Timing spent = Timing::Now() - start;
    report.Note(fmt::format("{:.0f} minutes of play", playtest.Seconds() / 60), spent.wall / 1000, "s",
                fmt::format("{:.1f} s of processor time", spent.processor / 1000));
    // Play is in seconds and the wall clock in milliseconds: 36,000 s played in 150,000 ms is 240
    // times.
    report.AtLeast(LeastTimesRealTime, "against real time", playtest.Seconds() * 1000 / spent.wall, "x");
    return report.AllKept();
}
