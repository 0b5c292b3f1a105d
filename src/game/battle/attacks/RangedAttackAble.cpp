/*
 * Turns a strike into a projectile whose arrival deals the damage. `Strike` works out the flight,
 * packs all that the hit needs into a callback, and gives both to a projectile from the pool.
 */
#include "game/battle/attacks/RangedAttackAble.h"

#include "engine/base/SignalBus.h"
#include "game/battle/attacks/BulletPool.h"
#include "game/battle/characters/CharacterView.h"
#include "game/content/Character.h"
#include "game/signals/EffectSignals.h"

namespace {

constexpr float ShortestFlight = 0.1f;

// At speed 12, a distance of 6 takes 0.5 seconds, and one of 0.6 is raised to 0.1. Without
// speed-based logic, an attack rate of 1.2 gives 0.6 at any distance.
float FlightSeconds(const Character& charData, float distance) {
    return charData.useSpeedBasedBulletLogic ? std::max(ShortestFlight, distance / charData.bulletSpeed)
                                             : charData.attackRate * 0.5f;
}

} // namespace

RangedAttackAble::RangedAttackAble(SignalBus& signalBus, OnHit onHit, const Character& charData,
                                   const CharacterView& shooter, BulletPool& bullets)
    : AttackAble(shooter.GetRuntime(), signalBus, std::move(onHit)), _charData(charData), _shooter(shooter),
      _bullets(bullets) {}

bool RangedAttackAble::Strike(DamageAble& target) {
    if (!target.IsAlive())
        return false;
    const Vec2 muzzle = _shooter.BulletStartOffset();
    // Measured between the rules' positions, while the flight itself uses the drawn ones.
    const float distance = glm::distance(_shooter.Position() + muzzle, target.HitPoint());
    const BulletFlight flight{.start = _shooter.DrawnPosition() + muzzle,
                              .targetBasePosition = target.DrawnPosition(),
                              .targetHitPointYOffset = target.HitPointYOffset(),
                              .jumpPower = _charData.bulletJumpPower,
                              .seconds = FlightSeconds(_charData, distance)};
    // Copies the blow and `onHit` instead of capturing `this`, as the shooter may be gone on
    // arrival.
    const auto performDamage = [victim = Weak(target), blow = _blow, onHit = _onHit, &random = _runtime.random,
                                &signalBus = _signalBus] {
        if (!victim || !victim->IsAlive())
            return;
        // Reported before the damage, while the victim still counts as alive.
        onHit(*victim);
        blow.Land(*victim, random, signalBus);
    };
    _bullets.Take(_charData.bulletPrefabReference, _shooter.IsEnemy()).Fire(flight, performDamage);
    _signalBus.Fire(PlaySoundSignal{_charData.fireSoundType});
    return true;
}
