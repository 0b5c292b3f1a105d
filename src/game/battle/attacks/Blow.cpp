/*
 * Makes one roll for a critical hit and hands the target both damage figures, doubled together if
 * it succeeds; which of the two counts is up to the target's callback.
 */
#include "game/battle/attacks/Blow.h"

#include "engine/base/Random.h"
#include "engine/base/SignalBus.h"
#include "game/battle/attacks/DamageAble.h"
#include "game/signals/EffectSignals.h"

void Blow::Land(const DamageAble& target, Random& random, SignalBus& signalBus) const {
    const bool isCritical = random.Value() < criticalHitChance;
    if (isCritical) {
        const Vec2 above{0, target.IsBase() ? 2.0f : 1.2f};
        signalBus.Fire(ShowVFXSignal{VFXType::CriticalHitEffect, target.DrawnPosition() + above});
    }
    const float factor = isCritical ? 2 : 1;
    target.TakeDamage(attackForce * factor, buildingAttack * factor);
}
