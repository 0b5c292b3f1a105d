/*
 * Runs a unit from leaving its base to its death. `Activate` builds the attack, applies cards and
 * enters the first state; from then on `OnUpdate` drives the current state, and `SetState` is the
 * one way to change it. Damage comes in through the `DamageAble` callback, and a fatal hit starts
 * `DeathActions`, which ends in `DeActivate`. Cards, potions and smoke each keep their own
 * multiplier, and the `Apply` methods combine these with the character's data. Delayed effects run
 * as tasks and check on waking whether they still apply.
 */
#include "game/battle/characters/CharacterController.h"

#include "engine/base/SignalBus.h"
#include "engine/graphics/ClipPlayer.h"
#include "game/battle/attacks/MeleeAttackAble.h"
#include "game/battle/attacks/RangedAttackAble.h"
#include "game/battle/characters/CrowdPlaces.h"
#include "game/battle/characters/states/CharacterAttackState.h"
#include "game/battle/characters/states/CharacterExitBaseState.h"
#include "game/battle/characters/states/CharacterKnockbackState.h"
#include "game/battle/characters/states/CharacterMoveState.h"
#include "game/battle/characters/states/CharacterStunnedState.h"
#include "game/battle/level/LevelBaseBuilding.h"
#include "game/battle/vfx/VFXService.h"
#include "game/core/Amounts.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/EffectSignals.h"

namespace {

constexpr double DropBonus = 1.2;
constexpr float DyingSeconds = 0.1f;
constexpr float PoisonTickSeconds = 0.5f;
constexpr float PotionScale = 1.5f;
/// Above the feet: where a dodge shows and a coin springs from.
constexpr Vec2 Chest{0, 0.7f};

/// The coins, sound and shake of an attack that lands. It needs no unit, as a shot may outlive its shooter.
void ReportHit(const BattleServices& services, const Character& charData, bool isEnemy, const DamageAble& target) {
    // Only hits by the player's units on a base bring coins.
    if (target.IsBase() && !isEnemy)
        services.vfxService.ShowCoinVFX(target.HitPoint(), charData.dropHitBase);
    services.signalBus.Fire(PlaySoundSignal{charData.hitSoundType, true});
    if (charData.hitShakeSettings.enableShake)
        services.signalBus.Fire(CameraShakeSignal{charData.hitShakeSettings});
}

} // namespace

CharacterController::CharacterController(Node& node, const BattleServices& services, const Character& charData,
                                         BulletPool& bullets, OnDeath onDeath)
    : Component(node), _services(services), _charData(charData), _bullets(bullets), _onDeath(std::move(onDeath)),
      _view(node.Add<CharacterView>(
          services.resourcesService.LoadAsset<CharacterTemplate>(charData.viewPrefabReference), services.pathFinder)) {
    SetUpdating(true);
}

// The order matters: `IsEnemy` and the states read `_side`, `ApplyCards` needs the attack that
// `CreateAttack` makes, and `_health` is copied only after the cards have raised `_startHealth`.
void CharacterController::Activate(const BattleSide& side) {
    _side = side;
    _crowdPlace = FreeCrowdPlace(*this, *side.allies);
    _view.Init({.clip = LoadCharacterClip(_services.resourcesService, _charData, IsEnemy()),
                .walkAnimationId = IsEnemy() ? _charData.enemyWalkAnimationId : _charData.playerWalkAnimationId,
                .attackAnimationId = IsEnemy() ? _charData.enemyAttackAnimationId : _charData.playerAttackAnimationId,
                .isEnemy = IsEnemy(),
                .crowdOffset = CrowdOffset(*this)},
               side.ownBase->SpawnPoint());
    // A unit takes the first figure and ignores the one meant for buildings.
    GetDamageAble().Init([this](float damage, float) { OnTakeDamage(damage); });

    _startHealth = _charData.health;
    CreateAttack();
    if (!IsEnemy())
        ApplyCards();
    _health = _startHealth;
    _view.SetFullHealth(_startHealth, _charData.health);
    ApplyAttackForce();
    ApplyMoveSpeed();
    SetState(CharacterStateType::ExitBase);
}

void CharacterController::DeActivate() {
    // The state becomes `Inactive` before `_onDeath` runs, so a second call stops here and the
    // death is reported once.
    if (_stateType == CharacterStateType::Inactive)
        return;
    GetDamageAble().SetAliveStatus(false);
    SetState(CharacterStateType::Inactive);
    GetNode().Destroy();
    _onDeath(*this);
}

// A unit that never left the pool also comes through here. That works because the `Inactive` state
// needs neither a side nor an attack.
void CharacterController::OnDestroy() {
    GetDamageAble().SetAliveStatus(false);
    SetState(CharacterStateType::Inactive);
}

// States

void CharacterController::OnUpdate() {
    // `_currentState` is null until `Activate`, so the unit must not be updated before that.
    _currentState->OnUpdate();
}

void CharacterController::SetState(CharacterStateType newStateType, const StateData& additionalData) {
    // Forgetting the stuns here disarms their pending timers, since `EndStun` acts only on an id
    // that it still finds.
    if (newStateType != CharacterStateType::Stunned)
        _stuns.clear();
    // Each state is made on its first use and kept for later visits. Entering the current state
    // again still runs its exit and entry, as a second stun does.
    auto& state = _statesMap[static_cast<int>(newStateType)];
    if (!state)
        state = CreateState(newStateType);
    if (_currentState)
        _currentState->OnExit();
    // Before the entry, which may already ask for the next state.
    _currentState = state.get();
    _stateType = newStateType;
    state->OnEnter(additionalData);
}

std::unique_ptr<CharacterStateBase> CharacterController::CreateState(CharacterStateType stateType) {
    ICharacterStateController& controller = *this;
    switch (stateType) {
    case CharacterStateType::ExitBase:
        return std::make_unique<CharacterExitBaseState>(controller, _view, _side.ownBase->ExitPoint());
    case CharacterStateType::Move:
        return std::make_unique<CharacterMoveState>(controller, _view, _side, _charData.attackDistance);
    case CharacterStateType::Attack:
        // `CreateAttack` must have run by now, as the state is given the attack by reference.
        return std::make_unique<CharacterAttackState>(controller, _view, _side, _charData, *_attackAble,
                                                      _attackAnimationDuration);
    case CharacterStateType::Stunned: return std::make_unique<CharacterStunnedState>(controller, _view);
    case CharacterStateType::Knockback: return std::make_unique<CharacterKnockbackState>(controller, _view);
    default: return std::make_unique<CharacterStateBase>(controller, _view);
    }
}

// Strength

void CharacterController::CreateAttack() {
    // Binds copies of the services and the side, and the character data by reference, but not the
    // unit. A shot can therefore report its hit after the shooter is gone, as long as the data
    // remains.
    const auto reportHit = std::bind_front(ReportHit, _services, std::cref(_charData), IsEnemy());
    // This one captures the unit, which suits only a melee blow: it lands within its own strike
    // and not later.
    const auto onBlow = [this, reportHit](const DamageAble& target) {
        if (_charData.attackType == CharacterAttackType::Melee)
            for (const std::string& name : _view.Look().hitEffectNames)
                _services.vfxService.ShowHitVFX(_view.DrawnPosition() + _view.HitEffectOffset(), name,
                                                target.HitPointYOffset());
        reportHit(target);
    };
    if (_charData.attackType == CharacterAttackType::Ranged)
        _attackAble = std::make_unique<RangedAttackAble>(_services.signalBus, reportHit, _charData, _view, _bullets);
    else
        _attackAble = std::make_unique<MeleeAttackAble>(GetRuntime(), _services.signalBus, onBlow);

    // The player's sequence sets the pace for both sides.
    _attackAnimationDuration = _view.Anim().GetClip()->Seconds(_charData.playerAttackAnimationId);
    // Gives the normal pace. An enemy keeps it, as cards are applied only to the player's units.
    ApplyAttackSpeed(1);
}

void CharacterController::ApplyCards() {
    const SharedData& sharedData = _services.sharedData;
    std::vector<Picture> icons;
    // A profit of 0 or less leaves the value unchanged and adds no icon. Otherwise the profit is
    // the factor itself: 1.5 turns 100 health into 150. As each call may add an icon, the order of
    // the calls is the order of the row.
    const auto multiplier = [&](CardType type) {
        const float profit = sharedData.GetCurrentCardProfit(type);
        if (profit <= 0)
            return 1.0f;
        icons.push_back(_services.resourcesService.LoadSprite(sharedData.GetCardBattleBarSprite(type), true));
        return profit;
    };
    _startHealth *= multiplier(CardType::HP);
    _cardDamageMultiplier = multiplier(CardType::Damage);
    _cardMoveSpeedMultiplier = multiplier(CardType::MovementSpeed);
    ApplyAttackSpeed(multiplier(CardType::AttackSpeed));
    // The two chances are used as they are, with 0 for no effect, so they skip `multiplier` and
    // show no icon.
    _attackAble->UpdateCriticalHitChance(sharedData.GetCurrentCardProfit(CardType::CritChance));
    _dodgeChance = sharedData.GetCurrentCardProfit(CardType::DodgeChance);
    _view.SetCards(icons);
}

// Starts from the character's data each time, so an ended potion leaves no trace. Shots in flight
// carry a copy of the old blow.
void CharacterController::ApplyAttackForce() {
    const float multiplier = _cardDamageMultiplier * _potionDamageMultiplier;
    _attackAble->UpdateAttackForce(_charData.attack * multiplier, _charData.buildingAttack * multiplier);
}

// With the blow on frame 6 at 12 frames a second, the wind-up is 0.5 seconds. If the animation
// lasts 1.25 seconds, a multiplier of 2 gives 0.25 before the blow and 0.375 after it. The
// animation gets the same multiplier, to stay in step with the blow.
void CharacterController::ApplyAttackSpeed(float multiplier) {
    const float windUp = static_cast<float>(_charData.attackFrame) / _view.Anim().FrameRate();
    _attackAble->UpdateAttackSpeed(windUp / multiplier, (_attackAnimationDuration - windUp) / multiplier);
    _view.SetAttackAnimationSpeed(multiplier);
}

void CharacterController::ApplyMoveSpeed() {
    const float multiplier = _cardMoveSpeedMultiplier * _smokeMoveSpeedMultiplier;
    _view.SetMoveSpeed(_charData.speed * multiplier);
    _view.SetWalkAnimationSpeed(multiplier);
}

// Health

void CharacterController::OnTakeDamage(float damage) {
    if (!IsAlive())
        return;
    // A dodge avoids the whole hit. Poison ticks come through here too, so each makes its own
    // roll.
    if (GetRuntime().random.Value() < _dodgeChance) {
        _services.signalBus.Fire(ShowVFXSignal{VFXType::DodgeEffect, _view.DrawnPosition() + Chest});
        return;
    }
    const CharacterTemplate& look = _view.Look();
    _services.vfxService.ShowHitVFX(_view.DrawnPosition(), look.hitLightEffectName, look.hitLightEffectYOffset);
    _health = std::max(_health - damage, 0.0f);
    _view.UpdateHealthBar(_health, 0, _startHealth);
    if (_health > 0)
        _view.ShowDamageEffect();
    else
        _tasks.Start(DeathActions());
}

Task CharacterController::DeathActions() {
    // Comes first, so that hits, heals and effects that arrive while the unit is dying are turned
    // away.
    GetDamageAble().SetAliveStatus(false);
    // A drop of 10 gives 12 coins.
    if (IsEnemy())
        _services.vfxService.ShowCoinVFX(_view.DrawnPosition() + Chest, RoundToInt(_charData.drop * DropBonus));
    // Stops the unit's current state. It cannot be `Inactive` yet, or `DeActivate` below would
    // return at once and the unit would stay.
    SetState(CharacterStateType::None);
    _view.SetFrozen(true);
    _view.ShowDeathEffect();
    co_await GameSeconds(DyingSeconds);
    _services.vfxService.ShowDeathVFX(_view.DrawnPosition(), IsEnemy());
    DeActivate();
}

void CharacterController::Heal(float value) {
    if (!IsAlive())
        return;
    // The cap includes the health gained from cards.
    _health = std::min(_health + value, _startHealth);
    _view.UpdateHealthBar(_health, 0, _startHealth);
}

void CharacterController::StartPeriodicHealing(int healCount, float healDelay, float healValue) {
    if (IsAlive())
        _tasks.Start(PeriodicHealing(healCount, healDelay, healValue));
}

// Three heals with a delay of 2 come at 0, 2 and 4 seconds. There is no check for death here, as
// `Heal` makes its own.
Task CharacterController::PeriodicHealing(int healCount, float healDelay, float healValue) {
    for (int i = 0; i < healCount; ++i) {
        Heal(healValue);
        co_await GameSeconds(healDelay);
    }
}

// Status effects

void CharacterController::KnockBack(float normalizedProgress, float duration) {
    // A unit still on its way out of the base is not pushed.
    if (!CanBeAttacked())
        return;
    // With the exit at 2 and the unit at 10, a progress of 0.25 puts it at 4. The clamp keeps it
    // from going behind the exit or being pushed forward.
    const float targetX =
        glm::mix(_side.ownBase->ExitPoint().x, Position().x, std::clamp(normalizedProgress, 0.0f, 1.0f));
    SetState(CharacterStateType::Knockback, KnockbackData{targetX, duration});
}

CharacterController::StunId CharacterController::AddStatusEffect(StatusEffectType statusEffectType,
                                                                 float damageMultiplier, float moveSpeedMultiplier,
                                                                 float duration) {
    if (!IsAlive())
        return 0;
    StunId stun = 0;
    switch (statusEffectType) {
    case StatusEffectType::Stun:
        SetState(CharacterStateType::Stunned);
        // Counting up before use keeps 0 free to mean no stun.
        stun = _stuns.emplace_back(++_lastStun);
        break;
    case StatusEffectType::Smoke:
        // A new value replaces the old one; smoke does not stack.
        _smokeMoveSpeedMultiplier = moveSpeedMultiplier;
        ApplyMoveSpeed();
        break;
    case StatusEffectType::PotionAttackForce:
        _view.GrowTo(PotionScale);
        _potionDamageMultiplier = damageMultiplier;
        ApplyAttackForce();
        break;
    // Returns early because poison ends by itself after its last tick, and `RemoveStatusEffect`
    // would log it as invalid.
    case StatusEffectType::Poison: _tasks.Start(DoPeriodicDamage(damageMultiplier, duration)); return 0;
    default: LogInvalidEffect(statusEffectType); return 0;
    }
    // A stun ends by its id, so that longer ones go on holding the unit. The other effects end by
    // type.
    if (duration > 0 && stun)
        _tasks.After(GameSeconds(duration), [this, stun] { EndStun(stun); });
    else if (duration > 0)
        RemoveStatusEffect(statusEffectType, duration);
    return stun;
}

void CharacterController::RemoveStatusEffect(StatusEffectType statusEffectType, float delay) {
    if (!IsAlive())
        return;
    if (delay > 0) {
        // Calls itself again without a delay, which also repeats the check for life.
        _tasks.After(GameSeconds(delay), [this, statusEffectType] { RemoveStatusEffect(statusEffectType); });
        return;
    }
    switch (statusEffectType) {
    case StatusEffectType::Stun:
        // Moving on also clears `_stuns`, so timers still running for them find nothing to end.
        if (_stateType == CharacterStateType::Stunned)
            SetState(CharacterStateType::Move);
        break;
    case StatusEffectType::Smoke:
        _smokeMoveSpeedMultiplier = 1;
        ApplyMoveSpeed();
        break;
    case StatusEffectType::PotionAttackForce:
        _view.GrowTo(1);
        _potionDamageMultiplier = 1;
        ApplyAttackForce();
        break;
    default: LogInvalidEffect(statusEffectType);
    }
}

void CharacterController::EndStun(StunId stun) {
    // With stuns 1 and 2, ending 1 changes nothing yet, and ending 2 lets the unit move. An id
    // that is already gone must not cause a move, hence the check of the count.
    if (std::erase(_stuns, stun) > 0 && _stuns.empty())
        SetState(CharacterStateType::Move);
}

Task CharacterController::DoPeriodicDamage(float damage, float duration) {
    // A fraction of a tick counts as a whole one, so such a poison deals a little more than its damage.
    const float ticks = duration == 0 ? 1 : duration / PoisonTickSeconds;
    for (float tick = 0; tick < ticks; ++tick) {
        ApplyDamage(damage / ticks);
        co_await GameSeconds(PoisonTickSeconds);
    }
}

void CharacterController::LogInvalidEffect(StatusEffectType statusEffectType) const {
    GetRuntime().log.Error("Invalid skill type: {0}", ToString(statusEffectType));
}
