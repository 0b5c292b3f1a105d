#include "tools/playtest/monkey/Soak.h"

#include "engine/widgets/TouchTarget.h"
#include "game/battle/level/LevelView.h"
#include "game/battle/vfx/VEffect.h"
#include "tools/playtest/autoplay/Commander.h"
#include "tools/playtest/autoplay/MenuHands.h"
#include "tools/playtest/autoplay/Recovery.h"
#include "tools/playtest/monkey/Watchdog.h"

#include <fmt/ranges.h>

namespace {

// In seconds.
constexpr double LongestSitting = 900;
constexpr float LongestBout = 120;
constexpr double CountingTime = 6;

/// The share of a sitting, at its start, in which the game gets restarted. The rest gives a leak time to grow.
constexpr double RestartingShare = 0.3;

/// `visit` tells whether to go on to the node's children.
using NodeVisit = std::function<bool(const Node&)>;

void Walk(const Node& node, const NodeVisit& visit) {
    if (visit(node))
        for (const Node* child : node.Children())
            Walk(*child, visit);
}

void Walk(Engine& engine, const NodeVisit& visit) {
    for (const Scene* scene : {&engine.GetScene(), &engine.Overlay()})
        for (const Node* root : {&scene->World(), &scene->Canvas()})
            Walk(*root, visit);
}

struct Census {
    /// By path.
    std::map<std::string, int> nodes;
    int routines = INT_MAX;
    int tweens = INT_MAX;
};

// What a longer sitting may rightly leave: a hint, a running boost, a blinking alert.
constexpr int SpareNodes = 10;
constexpr int SpareRoutines = 3;
constexpr int SpareTweens = 6;

/// In the menu, with a new level behind it and every page built. Routines and tweens come and go, so they are the
/// fewest of some seconds.
Census CountAtRest(Playtest& playtest) {
    GetToNextBattle(playtest);
    ReturnToMenu(playtest);
    VisitEveryPage(playtest);

    Census census;
    const Runtime& runtime = playtest.Game().runtime;
    for (double waited = 0; waited < CountingTime; waited += 0.5) {
        playtest.Wait(0.5);
        census.routines = std::min(census.routines, runtime.scheduler.WaitingCount());
        census.tweens = std::min(census.tweens, runtime.tweener.ActiveCount());
    }
    Walk(playtest.GetEngine(), [&](const Node& node) {
        // The effects' pools keep what the busiest moment needed, and what a level holds depends on its stage.
        if (!node.Name().empty() && (node.IsActive() || !node.Find<VEffect>()))
            ++census.nodes[node.Path()];
        return !node.Find<VEffect>() && !node.Find<LevelView>();
    });
    return census;
}

void CheckGrowth(Playtest& playtest) {
    const Census used = CountAtRest(playtest);
    playtest.Restart();
    Census fresh = CountAtRest(playtest);

    std::map<std::string, int> surplus;
    int growth = 0;
    for (const auto& [path, count] : used.nodes)
        // One of a kind is no leak: a page stays built when a reset locks it again.
        if (const int expected = std::max(fresh.nodes[path], 1); count > expected)
            growth += surplus[path] = count - expected;
    if (growth > SpareNodes)
        throw std::runtime_error(fmt::format("The menu held more nodes than after a restart: {}", surplus));
    if (used.routines > fresh.routines + SpareRoutines || used.tweens > fresh.tweens + SpareTweens)
        throw std::runtime_error(fmt::format("The menu ran {} routines and {} tweens, but {} and {} after a restart",
                                             used.routines, used.tweens, fresh.routines, fresh.tweens));
}

void CheckLog(const Playtest& playtest) {
    // The cheats' balance buttons rightly complain when the settings name no server.
    for (const std::string& error : playtest.Errors())
        if (!error.starts_with("The balance upload failed") && !error.starts_with("The balance download failed"))
            throw std::runtime_error("The game logged an error: " + error);
}

/// So that the next bout does not always begin with a battle, and to show that a battle can still be ended.
void MoveOn(Playtest& playtest) {
    const int roll = playtest.PlayerRandom().Range(0, 4);
    // With endless food, weak units can hold off a far stronger enemy for ever.
    if (roll == 0 && !playtest.Game().sharedData.CheatMeatProduction) {
        MenuHands hands(playtest, false);
        FightBattle(hands);
    } else if (roll < 3) {
        ReturnToMenu(playtest);
    }
}

void Sit(Playtest& playtest, double seconds, bool draws, MonkeyReport& report) {
    for (double played = 0; played < seconds;) {
        const double bout = std::min<double>(playtest.PlayerRandom().Range(1.0f, LongestBout), seconds - played);
        RunMonkey(playtest, bout, report, {.restarts = played < RestartingShare * seconds, .draws = draws});
        played += bout;
        GetToNextBattle(playtest);
        CheckLog(playtest);
        MoveOn(playtest);
    }
    CheckGrowth(playtest);
    CheckLog(playtest);
}

} // namespace

MonkeyReport Soak(Playtest& playtest, double seconds, bool draws) {
    const Watchdog watchdog(playtest);
    MonkeyReport report;
    for (double left = seconds; left > 0; left -= LongestSitting)
        Sit(playtest, std::min(left, LongestSitting), draws, report);
    return report;
}

std::vector<std::string> MissedControls(Playtest& playtest, const MonkeyReport& report) {
    std::vector<std::string> paths;
    Walk(playtest.GetEngine(), [&](const Node& node) {
        const auto* target = node.Find<TouchTarget>();
        if (target && target->IsControl() && !report.presses.contains(node.Path()))
            paths.push_back(node.Path());
        return true;
    });
    return paths;
}
