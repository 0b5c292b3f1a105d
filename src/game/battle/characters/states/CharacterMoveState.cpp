/*
 * Picks a target anew on every update, so a unit bound for the base turns to an opponent as soon
 * as one can be attacked. It either enters `Attack` with that target or asks the view for a path,
 * which the view ignores while a request is pending.
 */
#include "game/battle/characters/states/CharacterMoveState.h"

#include "game/battle/characters/CharacterController.h"
#include "game/battle/level/LevelBaseBuilding.h"

namespace {

/// From the middle of a base to its wall.
constexpr float BaseRadius = 1.9f;

} // namespace

void CharacterMoveState::OnUpdate() {
    const Vec2 position = _view.Position();
    const CharacterController* opponent = NearestOpponent();
    DamageAble& target = opponent ? opponent->GetDamageAble() : _side.enemyBase->BuildingDamageAble();
    // Measured to the wall: 10 from the middle counts as 8.1, and anything within the radius as 0.
    const float distance = opponent ? glm::distance(opponent->Position(), position)
                                    : std::max(glm::distance(_side.enemyBase->Position(), position) - BaseRadius, 0.0f);
    _view.SetBesieging(!opponent);
    if (distance < _attackDistance)
        _controller.SetState(CharacterStateType::Attack, CharacterTargetData{target, !opponent});
    else
        _view.MoveTo(target.BasePosition());
}

const CharacterController* CharacterMoveState::NearestOpponent() const {
    const Vec2 position = _view.Position();
    const CharacterController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const CharacterController* opponent : *_side.enemies) {
        const Vec2 way = opponent->Position() - position;
        // Squared lengths rank the same as distances and need no root.
        if (const float squared = glm::dot(way, way); squared < best && opponent->CanBeAttacked()) {
            nearest = opponent;
            best = squared;
        }
    }
    return nearest;
}
