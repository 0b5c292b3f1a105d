#pragma once

#include "game/battle/attacks/AttackAble.h"

class BulletPool;
class CharacterView;
struct Character;

/// A shot that deals its damage when it arrives, whatever has become of the shooter; `onHit` must outlive the unit.
class RangedAttackAble : public AttackAble {
public:
    RangedAttackAble(SignalBus& signalBus, OnHit onHit, const Character& charData, const CharacterView& shooter,
                     BulletPool& bullets);

private:
    bool Strike(DamageAble& target) override;

    const Character& _charData;
    const CharacterView& _shooter;
    BulletPool& _bullets;
};
