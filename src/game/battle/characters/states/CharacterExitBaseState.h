/*
 * Sends the unit to the exit point and hands over to `Move` shortly before it gets there.
 */
#pragma once

#include "game/battle/characters/states/CharacterStateBase.h"

/// Walks out of the door, while nobody may target the unit yet.
class CharacterExitBaseState : public CharacterStateBase {
public:
    CharacterExitBaseState(ICharacterStateController& controller, CharacterView& view, Vec2 exitPoint)
        : CharacterStateBase(controller, view), _exitPoint(exitPoint) {}

    void OnEnter(const StateData&) override { _view.MoveTo(_exitPoint); }

    void OnUpdate() override {
        const float x = _view.Position().x;
        // Enemies walk towards smaller x: for an exit at 5, they pass below 5.2 and the others
        // above 4.8.
        if (_view.IsEnemy() ? x < _exitPoint.x + CloseEnough : x > _exitPoint.x - CloseEnough)
            _controller.SetState(CharacterStateType::Move);
    }

    void OnExit() override {
        // A request still pending would make the view ignore the first `MoveTo` of the next state.
        _view.CancelPathRequest();
        _view.ShowCards();
    }

private:
    static constexpr float CloseEnough = 0.2f;

    Vec2 _exitPoint;
};
