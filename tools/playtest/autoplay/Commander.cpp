/*
 * Fights a battle by glancing at the lane at irregular intervals and doing at most one thing per
 * glance. `FightBattle` owns the loop and learns the result from a signal, while `Commander` keeps
 * the squad being sent from one glance to the next. Taps go through `MenuHands`, and food, units
 * and positions are read from the level.
 */
#include "tools/playtest/autoplay/Commander.h"

#include "game/battle/level/LevelViewController.h"
#include "game/signals/BattleSignals.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tools/playtest/autoplay/MenuHands.h"

#include <deque>

namespace {

/// Seconds between two looks at the lane. They vary as a person's do, so that each seed plays other battles.
constexpr float ShortestGlance = 0.15f;
constexpr float LongestGlance = 0.7f;
// On the playtest's clock, not the computer's.
constexpr double LongestBattleSeconds = 20 * 60;
/// The share of the lane, from the player's base, in which an enemy is a threat.
constexpr float HomeGround = 0.42f;
constexpr std::size_t Crowd = 3;
/// Food that is worth waiting for, even with an enemy at the gate.
constexpr int FoodWithinReach = 2;

/// Positions in the stage's list of units.
enum Role { Melee, Ranged, Heavy };

class Commander {
public:
    // Takes the level by reference, so a battle has to be loaded already and stay loaded while
    // this is used.
    explicit Commander(MenuHands& hands)
        : _hands(hands), _game(hands.Game()), _shared(_game.sharedData), _level(*_shared.LevelController) {}

    // The order is the priority: prompts, then a quest reward, the skill and last the units. A tap
    // that fails lets the next choice have its turn.
    void Act() {
        if (_game.uiService.IsInputBlocked() || _hands.AnswerPrompt())
            return;
        if (_game.uiService.MainMenu().QuestWidget().OffersReward() && _hands.TryTap("TakeRewardButton"))
            return;
        if (IsTimeForSkill() && _hands.TryTap("SkillUseButton"))
            return;
        if (_squad.empty()) {
            _squad = NextSquad();
            _isMarching = false;
        }
        const bool threatened = IsThreatened();
        // Stays set until the squad is used up. Costs of 3, 3 and 5 start the march at 11 food,
        // while a weaker enemy starts it at once.
        _isMarching = _isMarching || FacesWeakerEnemy(_shared) || _level.MainResourceCount() >= SquadCost();
        // Under threat the front unit goes as soon as its own cost is covered, without waiting for
        // the squad's.
        if ((_isMarching || threatened) && TrySend(_squad.front()))
            _squad.pop_front();
        else if (threatened && _level.ActivePlayerCharacters().empty() && !IsAlmostAffordable(_squad.front()))
            TrySend(Melee);
    }

private:
    bool Owns(Role role) const { return _shared.IsCharacterOpened(role); }

    std::deque<Role> NextSquad() {
        const Role support = Owns(Ranged) ? Ranged : Melee;
        // The counter moves only once the heavy unit is owned. From then on squads alternate,
        // beginning with the melee one.
        if (Owns(Heavy) && _squadsFormed++ % 2 == 1)
            return {Heavy, support};
        return {Melee, Melee, support};
    }

    // The role serves as an index, and `at` throws if the stage has no such unit.
    int CostOf(Role role) const { return _shared.CharacterData(_shared.CurStage().characters.at(role)).spawnCost; }

    int SquadCost() const {
        int cost = 0;
        for (const Role role : _squad)
            cost += CostOf(role);
        return cost;
    }

    bool IsAlmostAffordable(Role role) const { return _level.MainResourceCount() + FoodWithinReach >= CostOf(role); }

    bool TrySend(Role role) {
        return _level.MainResourceCount() >= CostOf(role) && _hands.TryTap(fmt::format("SpawnButton{}", int{role}));
    }

    bool IsThreatened() const {
        // With the bases at 0 and 100 the line is at 42, and an enemy at 30 is a threat. The
        // comparison below relies on the player's base having the smaller x.
        const float line =
            std::lerp(_level.View().PlayerBase().Position().x, _level.View().EnemyBase().Position().x, HomeGround);
        return std::ranges::any_of(_level.ActiveEnemyCharacters(),
                                   [line](const CharacterController* enemy) { return enemy->Position().x < line; });
    }

    bool IsTimeForSkill() const {
        // A negative id means that no skill is equipped.
        if (_shared.SaveData.equippedSkillId < 0)
            return false;
        const std::size_t enemies = _level.ActiveEnemyCharacters().size();
        // While a hint bubble shows, one enemy is enough, and neither a crowd nor own units are
        // needed.
        if (_game.uiService.HintView().ShowsBubble())
            return enemies > 0;
        // Some skills work on the player's own units, so there have to be some.
        return !FacesWeakerEnemy(_shared) && enemies >= Crowd && !_level.ActivePlayerCharacters().empty();
    }

    MenuHands& _hands;
    SceneInstaller& _game;
    const SharedData& _shared;
    const LevelViewController& _level;
    /// Those who have not been sent yet.
    std::deque<Role> _squad;
    int _squadsFormed = 0;
    bool _isMarching = false;
};

} // namespace

bool FacesWeakerEnemy(const SharedData& sharedData) {
    const LevelTimeLineSaveData& timeLine = sharedData.CurrentTimeLineSaveData();
    return timeLine.enemyStageId < timeLine.playerStageId;
}

bool FightBattle(MenuHands& hands) {
    std::optional<bool> won;
    // The first base to fall decides, and a later signal does not change the result. Declared
    // after `won`, the subscription is destroyed before the variable its handler writes to.
    const Subscription fall = hands.Game().signalBus.Subscribe<BaseDestroySignal>(
        [&won](const BaseDestroySignal& signal) { won = won.value_or(!signal.IsPlayerBase); });

    Playtest& playtest = hands.Driver();
    const double deadline = playtest.Seconds() + LongestBattleSeconds;
    Commander commander(hands);
    while (!won) {
        if (playtest.Seconds() > deadline)
            hands.GiveUp("the battle does not end");
        commander.Act();
        // Game time passes here, so this is where units move and a base can fall. The delay comes
        // from the player's own generator, which keeps a seed's battle repeatable.
        playtest.Wait(playtest.PlayerRandom().Range(ShortestGlance, LongestGlance));
    }
    return *won;
}
