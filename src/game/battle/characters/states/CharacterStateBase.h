#pragma once

#include "game/battle/characters/CharacterView.h"

#include <variant>

/// A unit in a state above `ExitBase` is on the lane, and may be targeted.
enum class CharacterStateType { None, Inactive, ExitBase, Move, Attack, Stunned, Knockback };

/// What a unit has chosen to attack.
struct CharacterTargetData {
    Weak<::DamageAble> DamageAble;
    bool IsBase = false;
};

struct KnockbackData {
    float targetX = 0;
    /// Seconds of game time.
    float duration = 0;
};

/// What a state is entered with.
using StateData = std::variant<std::monostate, CharacterTargetData, KnockbackData>;

/// What a state may ask of its unit.
class ICharacterStateController {
public:
    /// Leaves the current state and enters the new one, also when they are the same.
    virtual void SetState(CharacterStateType newStateType, const StateData& additionalData = {}) = 0;

protected:
    ~ICharacterStateController() = default;
};

/// One state of a unit, made on first use and kept for the unit's life. By itself it does nothing, which is all that
/// `None` and `Inactive` need.
class CharacterStateBase {
public:
    CharacterStateBase(ICharacterStateController& controller, CharacterView& view)
        : _controller(controller), _view(view) {}
    virtual ~CharacterStateBase() = default;

    virtual void OnEnter(const StateData&) {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}

protected:
    ICharacterStateController& _controller;
    CharacterView& _view;
};
