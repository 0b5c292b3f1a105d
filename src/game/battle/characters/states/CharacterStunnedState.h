#pragma once

#include "game/battle/characters/states/CharacterStateBase.h"

/// Stands frozen until something else changes the state.
class CharacterStunnedState : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnEnter(const StateData&) override { _view.SetFrozen(true); }
    void OnExit() override { _view.SetFrozen(false); }
};
