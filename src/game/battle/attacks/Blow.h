#pragma once

class DamageAble;
class Random;
class SignalBus;

/// The strength of one blow or shot.
struct Blow {
    float attackForce = 0;
    float buildingAttack = 0;
    /// From 0 to 1.
    float criticalHitChance = 0;

    /// Deals the damage; a critical hit deals it twice over, and shows its effect above the target.
    void Land(const DamageAble& target, Random& random, SignalBus& signalBus) const;
};
