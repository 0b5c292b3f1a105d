/*
 * Runs one attack at a time as a task: a wait, the blow, a second wait and then the callback.
 */
#include "game/battle/attacks/AttackAble.h"

AttackAble::AttackAble(Runtime& runtime, SignalBus& signalBus, OnHit onHit)
    : _runtime(runtime), _signalBus(signalBus), _onHit(std::move(onHit)), _tasks(runtime.scheduler) {}

void AttackAble::UpdateAttackForce(float attackForce, float buildingAttackForce) {
    _blow.attackForce = attackForce;
    _blow.buildingAttack = buildingAttackForce;
}

void AttackAble::UpdateAttackSpeed(float beforeAttackDelay, float afterAttackDelay) {
    _beforeAttackDelay = beforeAttackDelay;
    _afterAttackDelay = afterAttackDelay;
}

// Replaces an attack that is still under way, and the callback of the replaced one is not called.
void AttackAble::StartAttack(Weak<DamageAble> target, std::function<void()> onAttackComplete) {
    _isAttacking = true;
    _tasks.Restart(Attack(std::move(target), std::move(onAttackComplete)));
}

void AttackAble::StopAttack() {
    _isAttacking = false;
    _tasks.Cancel();
}

Task AttackAble::Attack(Weak<DamageAble> target, std::function<void()> onAttackComplete) {
    co_await GameSeconds(_beforeAttackDelay);
    // The target may have gone during the wait. Then, or if `Strike` answers false, the second
    // wait is skipped, but the attack still completes.
    if (target && Strike(*target))
        co_await GameSeconds(_afterAttackDelay);
    // The blow that fells a base stops every attack, this one too.
    if (std::exchange(_isAttacking, false))
        onAttackComplete();
}
