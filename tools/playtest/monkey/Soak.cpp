#include "tools/playtest/monkey/Soak.h"

#include "engine/widgets/TouchTarget.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/autoplay/Recovery.h"

namespace {

// In seconds.
constexpr double LongestSitting = 900;
constexpr float LongestBout = 120;
constexpr double CountingTime = 6;

/// The share of a sitting, at its start, in which the game gets restarted. The rest gives a leak time to grow.
constexpr double RestartingShare = 0.3;

void ForEachNode(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node* child : node.Children())
        ForEachNode(*child, visit);
}

struct Census {
    int nodes = 0;
    int routines = 0;
    int tweens = 0;
};

/// What a longer sitting may rightly leave: a hint, a running boost, a blinking alert.
constexpr Census Allowance{.nodes = 10, .routines = 3, .tweens = 4};

Census CountNow(Engine& engine) {
    Census census;
    for (const Scene* scene : {&engine.GetScene(), &engine.Overlay()}) {
        for (const Node* root : {&scene->World(), &scene->Canvas()})
            ForEachNode(*root, [&](const Node&) { ++census.nodes; });
        census.routines += scene->GetRuntime().scheduler.WaitingCount();
        census.tweens += scene->GetRuntime().tweener.ActiveCount();
    }
    return census;
}

/// The least of each over some seconds in the menu, with a new level behind it and every page built.
Census CountAtRest(Playtest& playtest) {
    GetToNextBattle(playtest);
    ReturnToMenu(playtest);
    VisitEveryPage(playtest);
    Census least = CountNow(playtest.GetEngine());
    for (double waited = 0; waited < CountingTime; waited += 0.5) {
        playtest.Wait(0.5);
        const Census now = CountNow(playtest.GetEngine());
        least = {std::min(least.nodes, now.nodes), std::min(least.routines, now.routines),
                 std::min(least.tweens, now.tweens)};
    }
    return least;
}

void CheckGrowth(Playtest& playtest) {
    const Census used = CountAtRest(playtest);
    playtest.Restart();
    const Census fresh = CountAtRest(playtest);
    if (used.nodes > fresh.nodes + Allowance.nodes || used.routines > fresh.routines + Allowance.routines ||
        used.tweens > fresh.tweens + Allowance.tweens)
        throw std::runtime_error(fmt::format("The menu held {} nodes, {} routines and {} tweens, but {}, {} and {} "
                                             "after a restart",
                                             used.nodes, used.routines, used.tweens, fresh.nodes, fresh.routines,
                                             fresh.tweens));
}

void CheckLog(const Playtest& playtest) {
    // The cheats' balance buttons rightly complain when the settings name no server.
    for (const std::string& error : playtest.Errors())
        if (!error.starts_with("The balance upload failed") && !error.starts_with("The balance download failed"))
            throw std::runtime_error("The game logged an error: " + error);
}

void Sit(Playtest& playtest, double seconds, bool draws, MonkeyReport& report) {
    for (double played = 0; played < seconds;) {
        const double bout = std::min<double>(playtest.PlayerRandom().Range(1.0f, LongestBout), seconds - played);
        RunMonkey(playtest, bout, report, {.restarts = played < RestartingShare * seconds, .draws = draws});
        played += bout;
        GetToNextBattle(playtest);
        CheckLog(playtest);
        // The next bout would otherwise always begin with a battle.
        if (playtest.PlayerRandom().Value() < 0.5f)
            ReturnToMenu(playtest);
    }
    CheckGrowth(playtest);
    CheckLog(playtest);
}

} // namespace

MonkeyReport Soak(Playtest& playtest, double seconds, bool draws) {
    MonkeyReport report;
    for (double left = seconds; left > 0; left -= LongestSitting)
        Sit(playtest, std::min(left, LongestSitting), draws, report);
    return report;
}

std::vector<std::string> MissedControls(Playtest& playtest, const MonkeyReport& report) {
    std::vector<std::string> paths;
    ForEachNode(playtest.Game().scene.Canvas(), [&](const Node& node) {
        const auto* target = node.Find<TouchTarget>();
        if (target && target->IsControl() && !report.presses.contains(node.Path()))
            paths.push_back(node.Path());
    });
    return paths;
}
