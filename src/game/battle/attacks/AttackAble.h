#pragma once

#include "engine/scene/Runtime.h"
#include "game/battle/attacks/Blow.h"
#include "game/battle/attacks/DamageAble.h"

/// A unit's way of attacking: a wind-up, a blow or a shot, and a follow-through, all on game time.
class AttackAble {
public:
    /// Called for each attack that lands.
    using OnHit = std::function<void(const DamageAble& target)>;

    AttackAble(Runtime& runtime, SignalBus& signalBus, OnHit onHit);
    virtual ~AttackAble() = default;

    void UpdateAttackForce(float attackForce, float buildingAttackForce);
    /// The seconds before and after the blow.
    void UpdateAttackSpeed(float beforeAttackDelay, float afterAttackDelay);
    void UpdateCriticalHitChance(float chance) { _blow.criticalHitChance = chance; }

    void StartAttack(Weak<DamageAble> target, std::function<void()> onAttackComplete);
    /// A stopped attack never completes. Shots that have left fly on.
    void StopAttack();
    bool IsAttacking() const { return _isAttacking; }

protected:
    /// The moment of the blow or the shot. False when there is nothing to follow through on.
    virtual bool Strike(DamageAble& target) = 0;

    Runtime& _runtime;
    SignalBus& _signalBus;
    OnHit _onHit;
    Blow _blow;

private:
    Task Attack(Weak<DamageAble> target, std::function<void()> onAttackComplete);

    float _beforeAttackDelay = 0;
    float _afterAttackDelay = 0;
    bool _isAttacking = false;
    TaskScope _tasks;
};
