/*
 * Runs a loop of wait, blow and wait again against the target given on entry. `StartAttack` and
 * `OnAttackComplete` hand over to each other through one task scope, and either returns the unit
 * to `Move` when the target is gone. Leaving cancels the wait and the blow, and notes the time so
 * that coming back cannot shorten the cooldown.
 */
#include "game/battle/characters/states/CharacterAttackState.h"

#include "game/battle/attacks/AttackAble.h"
#include "game/content/Character.h"

namespace {

/// Gives the player the first blow of an even duel.
constexpr float EnemyMeleeBeforeAttackDelay = 0.2f;

} // namespace

CharacterAttackState::CharacterAttackState(ICharacterStateController& controller, CharacterView& view,
                                           const BattleSide& side, const Character& charData, AttackAble& attackAble,
                                           float attackAnimationDuration)
    : CharacterStateBase(controller, view), _side(side), _charData(charData), _attackAble(attackAble),
      _attackCooldown(std::max(0.0f, 1 / charData.attacksPerSecond - attackAnimationDuration)),
      _waitingStart(view.GetRuntime().scheduler) {}

void CharacterAttackState::OnEnter(const StateData& data) {
    _target = std::get<CharacterTargetData>(data);
    float delay = 0;
    if (_side.isEnemy && _charData.attackType != CharacterAttackType::Ranged && !_target.IsBase)
        delay += EnemyMeleeBeforeAttackDelay;
    // With a cooldown of 1.2 s, coming back after 0.5 s leaves 0.7 s to wait.
    if (_previousAttackTime)
        delay += std::max(0.0f, _attackCooldown - static_cast<float>(RealTimeNow() - *_previousAttackTime));
    if (delay > 0)
        _view.SetAnimation(CharacterAnimationType::None);
    _waitingStart.Restart(StartAttack(delay));
}

void CharacterAttackState::OnUpdate() {
    // For a base, only the start and the end of a blow check whether it still stands.
    if (_target.IsBase)
        return;
    if (!IsTargetAlive() ||
        glm::distance(_view.Position(), _target.DamageAble->BasePosition()) >= _charData.attackDistance)
        _controller.SetState(CharacterStateType::Move);
}

void CharacterAttackState::OnExit() {
    _waitingStart.Cancel();
    _attackAble.StopAttack();
    _previousAttackTime = RealTimeNow();
}

Task CharacterAttackState::StartAttack(float delay) {
    if (delay > 0)
        co_await GameSeconds(delay);
    // The target may have died during the wait.
    if (!IsTargetAlive()) {
        _controller.SetState(CharacterStateType::Move);
        co_return;
    }
    _view.SetAnimation(CharacterAnimationType::Attack, true);
    _attackAble.StartAttack(_target.DamageAble, [this] { OnAttackComplete(); });
}

void CharacterAttackState::OnAttackComplete() {
    // Whoever batters a base looks round after every blow, as long as it has defenders.
    if (!IsTargetAlive() || (_target.IsBase && !_side.enemies->empty()))
        _controller.SetState(CharacterStateType::Move);
    else
        _waitingStart.Restart(StartAttack(_attackCooldown));
}

double CharacterAttackState::RealTimeNow() const {
    return _view.GetRuntime().clock.Now(RealTime);
}
