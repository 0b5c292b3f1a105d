/*
 * Alternates between spending in the menu and fighting until the goal is reached, keeping a tally
 * by stage and in total. `Prepare` and `PlayBattle` act through the same `MenuHands`, while
 * progress is read straight from the game's shared data. `Autoplay` turns down a stage that does
 * not exist before anything is played.
 */
#include "tools/playtest/autoplay/Autoplay.h"

#include "tools/playtest/autoplay/CoinSpending.h"
#include "tools/playtest/autoplay/Commander.h"
#include "tools/playtest/autoplay/CrystalSpending.h"
#include "tools/playtest/autoplay/MenuHands.h"

namespace {

/// More battles than this on one stage mean that it cannot be beaten.
constexpr int MostBattlesOnAStage = 300;

class SimulatedPlayer {
public:
    SimulatedPlayer(Playtest& playtest, AutoplayGoal goal)
        : _playtest(playtest), _shared(playtest.Game().sharedData), _goal(goal),
          _hands(playtest, goal.kind == AutoplayGoal::Kind::Complete) {}

    AutoplayReport Play() {
        const double start = _playtest.Seconds();
        _tallied = start;
        _hands.Settle();
        while (!IsGoalReached()) {
            // A battle that is already running is fought first, without a visit to the menu.
            if (!_shared.InGame)
                Prepare();
            // Asked again because `Prepare` changes the game. If that reached the goal, one battle
            // too many would follow.
            if (!IsGoalReached())
                PlayBattle();
        }
        // Also covers the time after the last tally, which no stage's minutes include.
        _report.total.minutes = (_playtest.Seconds() - start) / 60;
        return _report;
    }

private:
    bool IsGoalReached() const {
        switch (_goal.kind) {
        case AutoplayGoal::Kind::Battles: return _report.total.battles >= _goal.number;
        case AutoplayGoal::Kind::Stage: return _shared.SaveData.globalStage >= _goal.number;
        case AutoplayGoal::Kind::Complete: break;
        }
        return _shared.SaveData.isGameCompleted;
    }

    void Prepare() {
        _hands.ClaimQuest();
        SpendCoins(_hands);
        // Before `ReadySkill`, so that a skill bought here can be equipped for the next battle.
        SpendCrystals(_hands);
        if (!FacesWeakerEnemy(_shared))
            ReadySkill(_hands);
        _hands.OpenPage(MainMenuSubScreenType::Battle);
    }

    void PlayBattle() {
        // Read before the fight, since a win can move the player on, and the battle belongs to the
        // stage it was fought on.
        const int stage = _shared.SaveData.globalStage;
        if (!_shared.InGame)
            _hands.StartBattle();
        const bool won = FightBattle(_hands);
        _hands.CloseResult();
        _hands.Settle();
        Tally(stage, won);
    }

    void Tally(int globalStage, bool won) {
        // Only the last entry is compared: battles on stages 3, 3 and 4 make two entries, with 2
        // and 1 battles.
        if (_report.stages.empty() || _report.stages.back().globalStage != globalStage)
            _report.stages.push_back({globalStage, {}});
        AutoplayTally& stage = _report.stages.back().tally;
        for (AutoplayTally* tally : {&stage, &_report.total}) {
            ++tally->battles;
            tally->wins += won;
        }
        const double now = _playtest.Seconds();
        // Moves the mark to now, so a stage is also charged for the menu time before its battles.
        // Tallies at 120 s and 300 s, counted from 0, add 2 and 3 minutes.
        stage.minutes += (now - std::exchange(_tallied, now)) / 60;
        // A goal of battles may stay on one stage for as long as it likes.
        if (stage.battles >= MostBattlesOnAStage && _goal.kind != AutoplayGoal::Kind::Battles)
            _hands.GiveUp(fmt::format("{} battles did not get past the stage", stage.battles));
    }

    Playtest& _playtest;
    const SharedData& _shared;
    AutoplayGoal _goal;
    MenuHands _hands;
    AutoplayReport _report;
    /// The time up to which the stages' minutes are counted.
    double _tallied = 0;
};

} // namespace

AutoplayReport Autoplay(Playtest& playtest, AutoplayGoal goal) {
    const int stages = playtest.Game().content.timeLines.GlobalStageCount();
    // Stages count from 0, so with 30 of them the highest goal is 29.
    if (goal.kind == AutoplayGoal::Kind::Stage && goal.number >= stages)
        throw std::runtime_error(fmt::format("The last stage is {}", stages - 1));
    return SimulatedPlayer(playtest, goal).Play();
}
