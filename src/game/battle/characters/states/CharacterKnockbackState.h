/*
 * Moves the node itself by a tween while the view is frozen, and goes to `Move` when the slide
 * ends.
 */
#pragma once

#include "engine/scene/NodeMotions.h"
#include "game/battle/characters/states/CharacterStateBase.h"

/// Slides back along the lane in a frozen pose, then moves on.
class CharacterKnockbackState : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnEnter(const StateData& data) override {
        const auto [targetX, duration] = std::get<KnockbackData>(data);
        // A path still being followed would pull against the slide.
        _view.StopMove();
        _view.SetFrozen(true);
        Node& node = _view.GetNode();
        const auto moveOn = [this] { _controller.SetState(CharacterStateType::Move); };
        _knockbackTween = node.Play(GameTime, MoveXTo(node, targetX, duration, Ease::OutQuad).OnComplete(moveOn));
    }

    void OnExit() override {
        // When another state cuts the slide short, a live tween would go on moving the unit and
        // later force `Move`.
        _knockbackTween.Kill();
        _view.SetFrozen(false);
    }

private:
    Tween _knockbackTween;
};
