#pragma once

#include "engine/scene/Node.h"

enum class DamageAbleType { Character, Base };

/// What attacks aim at on a unit or a base. It passes damage on to its holder.
class DamageAble : public Component {
public:
    using OnTakeDamage = std::function<void(float damage, float buildingDamage)>;

    DamageAble(Node& node, DamageAbleType type, float hitPointYOffset = 0.7f)
        : Component(node), _type(type), _hitPointYOffset(hitPointYOffset) {}

    /// Also marks it alive.
    void Init(OnTakeDamage onTakeDamage) {
        _onTakeDamage = std::move(onTakeDamage);
        _isAlive = true;
    }

    void TakeDamage(float damage, float buildingDamage) const {
        if (_onTakeDamage)
            _onTakeDamage(damage, buildingDamage);
    }

    bool IsAlive() const { return _isAlive; }
    void SetAliveStatus(bool isAlive) { _isAlive = isAlive; }
    bool IsBase() const { return _type == DamageAbleType::Base; }
    float HitPointYOffset() const { return _hitPointYOffset; }

    /// On the ground, as the rules of the fight see it.
    Vec2 BasePosition() const { return GetNode().GlobalPosition(); }
    Vec2 HitPoint() const { return BasePosition() + Vec2{0, _hitPointYOffset}; }
    /// On the ground, where the holder is drawn: the place for shots and effects.
    Vec2 DrawnPosition() const { return BasePosition() + _drawingOffset; }
    void SetDrawingOffset(Vec2 offset) { _drawingOffset = offset; }

private:
    DamageAbleType _type;
    float _hitPointYOffset;
    OnTakeDamage _onTakeDamage;
    bool _isAlive = false;
    Vec2 _drawingOffset{0};
};
