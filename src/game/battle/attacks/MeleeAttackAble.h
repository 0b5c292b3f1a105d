#pragma once

#include "game/battle/attacks/AttackAble.h"

/// A blow that lands at once. One that kills has no follow-through.
class MeleeAttackAble : public AttackAble {
public:
    using AttackAble::AttackAble;

private:
    bool Strike(DamageAble& target) override {
        _blow.Land(target, _runtime.random, _signalBus);
        if (IsAttacking())
            _onHit(target);
        return target.IsAlive();
    }
};
