#pragma once

#include "game/battle/attacks/AttackAble.h"
#include "game/battle/characters/BattleSide.h"
#include "game/battle/characters/states/CharacterStateBase.h"
#include "game/battle/level/BattleServices.h"
#include "game/content/Character.h"
#include "game/content/StatusEffectType.h"

#include <array>

class BulletPool;

/// One unit of either side: its health, what cards and skills do to it, and the states that it acts by.
///
/// It waits inactive in the level's pool until `Activate`, is used once, and is destroyed with its node. A dead unit
/// ignores whatever still reaches it. All times are seconds of game time.
class CharacterController : public Component, private ICharacterStateController {
public:
    /// Called once, when the unit leaves the fight; not when it is destroyed with its level.
    using OnDeath = std::function<void(CharacterController&)>;
    /// Names one stun, so that its end leaves the others alone. 0 is none.
    using StunId = std::uint32_t;

    CharacterController(Node& node, const BattleServices& services, const Character& charData, BulletPool& bullets,
                        OnDeath onDeath);

    /// Sends the unit out of its side's base.
    void Activate(const BattleSide& side);
    /// Takes it out of the fight at once, without coins or remains.
    void DeActivate();

    const Character& CharData() const { return _charData; }
    bool IsEnemy() const { return _side.isEnemy; }
    bool IsAlive() const { return _view.GetDamageAble().IsAlive(); }
    bool CanBeAttacked() const { return _stateType > CharacterStateType::ExitBase; }
    /// `None` in the pool, and in the moment between a fatal hit and leaving the fight.
    CharacterStateType State() const { return _stateType; }
    float Health() const { return _health; }
    float StartHealth() const { return _startHealth; }
    /// As the rules see it; `View().DrawnPosition()` is the place for effects.
    Vec2 Position() const { return GetNode().Position(); }
    int CrowdPlace() const { return _crowdPlace; }
    DamageAble& GetDamageAble() const { return _view.GetDamageAble(); }
    CharacterView& View() const { return _view; }

    // For skills

    /// Like any hit, it can be dodged.
    void ApplyDamage(float damage) { GetDamageAble().TakeDamage(damage, 0); }
    /// Pushes a unit on the lane back, until that share of its way from its base's exit is left.
    void KnockBack(float normalizedProgress, float duration);
    void Heal(float value);
    /// The first heal comes at once.
    void StartPeriodicHealing(int healCount, float healDelay, float healValue);
    /// An effect without a duration stays until it is removed. For poison, `damageMultiplier` is the whole damage.
    /// Returns the stun that it gave, if it gave one.
    StunId AddStatusEffect(StatusEffectType statusEffectType, float damageMultiplier, float moveSpeedMultiplier,
                           float duration);
    /// For a stun, ends all that hold the unit.
    void RemoveStatusEffect(StatusEffectType statusEffectType, float delay = 0);
    /// The unit moves on when no other stun holds it. Any other state, knockback or death, has already ended the stun.
    void EndStun(StunId stun);

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void SetState(CharacterStateType newStateType, const StateData& additionalData = {}) override;
    std::unique_ptr<CharacterStateBase> CreateState(CharacterStateType stateType);

    void CreateAttack();
    void ApplyCards();
    void ApplyAttackForce();
    void ApplyAttackSpeed(float multiplier);
    void ApplyMoveSpeed();

    void OnTakeDamage(float damage);
    Task DeathActions();
    Task PeriodicHealing(int healCount, float healDelay, float healValue);
    Task DoPeriodicDamage(float damage, float duration);
    void LogInvalidEffect(StatusEffectType statusEffectType) const;

    BattleServices _services;
    const Character& _charData;
    BulletPool& _bullets;
    OnDeath _onDeath;
    CharacterView& _view;
    BattleSide _side;
    int _crowdPlace = 0;

    float _startHealth = 0;
    float _health = 0;
    float _dodgeChance = 0;
    float _cardDamageMultiplier = 1;
    float _potionDamageMultiplier = 1;
    float _cardMoveSpeedMultiplier = 1;
    float _smokeMoveSpeedMultiplier = 1;
    float _attackAnimationDuration = 0;
    std::unique_ptr<AttackAble> _attackAble;

    /// Those that hold the unit, which leaves them all behind when it leaves the stunned state.
    std::vector<StunId> _stuns;
    StunId _lastStun = 0;

    CharacterStateType _stateType = CharacterStateType::None;
    CharacterStateBase* _currentState = nullptr;
    std::array<std::unique_ptr<CharacterStateBase>, EnumTable<CharacterStateType>.size()> _statesMap;
};
