#pragma once

#include "game/battle/characters/BattleSide.h"
#include "game/battle/characters/states/CharacterStateBase.h"

class AttackAble;

/// Attacks one target again and again, until it is dead or out of range.
class CharacterAttackState : public CharacterStateBase {
public:
    /// `attackAnimationDuration` is in seconds, at the clip's own rate.
    CharacterAttackState(ICharacterStateController& controller, CharacterView& view, const BattleSide& side,
                         const Character& charData, AttackAble& attackAble, float attackAnimationDuration);

    void OnEnter(const StateData& data) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Task StartAttack(float delay);
    void OnAttackComplete();
    bool IsTargetAlive() const { return _target.DamageAble && _target.DamageAble->IsAlive(); }
    double RealTimeNow() const;

    const BattleSide& _side;
    const Character& _charData;
    AttackAble& _attackAble;
    /// From the end of one attack to the start of the next.
    float _attackCooldown;
    CharacterTargetData _target;
    /// When the state was last left, on real time: a cooldown runs out during a pause.
    std::optional<double> _previousAttackTime;
    TaskScope _waitingStart;
};
