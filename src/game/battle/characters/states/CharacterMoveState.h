#pragma once

#include "game/battle/characters/BattleSide.h"
#include "game/battle/characters/states/CharacterStateBase.h"

/// Walks up to the nearest opponent on the lane, however far that is, or to the opposing base when there is none.
class CharacterMoveState : public CharacterStateBase {
public:
    CharacterMoveState(ICharacterStateController& controller, CharacterView& view, const BattleSide& side,
                       float attackDistance)
        : CharacterStateBase(controller, view), _side(side), _attackDistance(attackDistance) {}

    void OnUpdate() override;
    void OnExit() override { _view.StopMove(); }

private:
    /// The earlier in the list of two that are equally near; null when nobody can be attacked.
    const CharacterController* NearestOpponent() const;

    const BattleSide& _side;
    float _attackDistance;
};
