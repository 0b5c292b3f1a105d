#pragma once

#include "game/battle/attacks/DamageAble.h"
#include "game/battle/level/BaseBuildingView.h"
#include "game/battle/level/BattleServices.h"

struct LevelStage;
struct StageBase;

/// A base's full health, and the health under which its bar warns.
struct BaseHealth {
    float start = 0;
    float low = 0;
};

/// One side's base: its health, its healing, and the fall that ends the battle.
class LevelBaseBuilding : public Component {
public:
    /// The node must already stand at its end of the road.
    LevelBaseBuilding(Node& node, const BattleServices& services, const BaseSettings& settings, const LevelStage& stage,
                      bool isPlayer, BaseHealth health);

    /// Where its units appear, in the world.
    Vec2 SpawnPoint() const { return PointOf(_settings.spawnPoint); }
    /// Where they are out of the door and join the fight.
    Vec2 ExitPoint() const { return PointOf(_settings.exitPoint); }
    Vec2 Position() const { return GetNode().Position(); }
    DamageAble& BuildingDamageAble() const { return _damageAble; }
    BaseBuildingView& View() const { return _view; }
    float Health() const { return _health; }
    float StartHealth() const { return _startHealth; }

    /// Direct damage, from a skill.
    void ApplyDamage(float damage) { _damageAble.TakeDamage(damage, damage); }
    /// Regains this much every second of game time from now on; nothing for 0.
    void StartPeriodicHeal(float healValue);
    /// Refills the base to a new maximum.
    void UpdateBaseHealthOnUpgrade(BaseHealth health);

private:
    Vec2 PointOf(Vec2 offset) const;
    void OnTakeDamage(float buildingDamage);
    Task PeriodicHeal(float healValue);
    void BaseDeathActions();

    SignalBus& _signalBus;
    BaseSettings _settings;
    const StageBase& _stageBase;
    bool _isPlayer;
    BaseBuildingView& _view;
    DamageAble& _damageAble;
    float _startHealth = 0;
    float _health = 0;
};
