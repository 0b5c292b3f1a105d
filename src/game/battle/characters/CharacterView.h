#pragma once

#include "game/battle/attacks/DamageAble.h"
#include "game/battle/characters/CharacterTemplate.h"

class CardsCharacterBar;
class ClipPlayer;
class CustomHealthBar;
class PathFinder;
class PathFollower;
class PathRequester;

enum class CharacterAnimationType { None, Move, Attack };

/// A unit's body: it walks, plays its clip and shows its bars, and decides nothing. Its node is where the rules see
/// the unit; the figure and the bars are drawn at an offset from that.
class CharacterView : public Component {
public:
    struct Appearance {
        ClipHandle clip;
        int walkAnimationId = 0;
        int attackAnimationId = 0;
        bool isEnemy = false;
        /// It grows in as the unit walks out of the door.
        Vec2 crowdOffset{0};
    };

    CharacterView(Node& node, std::shared_ptr<const CharacterTemplate> look, const PathFinder& pathFinder);

    /// Puts the unit on the field.
    void Init(const Appearance& appearance, Vec2 startPosition);

    const CharacterTemplate& Look() const { return *_look; }
    DamageAble& GetDamageAble() const { return _damageAble; }
    ClipPlayer& Anim() const { return _anim; }
    const CustomHealthBar& HealthBar() const { return _healthBar; }
    /// Null for a unit that no card strengthens.
    const CardsCharacterBar* CardsBar() const { return _cardsBar; }
    bool IsEnemy() const { return _appearance.isEnemy; }
    Vec2 Position() const { return GetNode().Position(); }
    Vec2 DrawnPosition() const { return Position() + _figure.Position(); }
    /// From the unit's feet, as it faces and as large as it is now.
    Vec2 BulletStartOffset() const { return OffsetOf(_look->bulletStart); }
    Vec2 HitEffectOffset() const { return OffsetOf(_look->hitEffectPosition); }

    // Walking

    /// Asks for a path, and walks it when it arrives. Does nothing while an earlier request is pending.
    void MoveTo(Vec2 destination);
    /// Goes on along the path that it has.
    void CancelPathRequest();
    void StopMove();
    /// In world units per second.
    void SetMoveSpeed(float speed);
    /// A frozen unit holds its pose and its place, and keeps its path and its speed for afterwards.
    void SetFrozen(bool frozen);

    // Looks

    /// A running animation starts anew only when forced. `None` stands at rest.
    void SetAnimation(CharacterAnimationType animationType, bool force = false);
    void SetWalkAnimationSpeed(float speed);
    void SetAttackAnimationSpeed(float speed);
    /// A unit that goes for the base is drawn nearer to it than the rules have it, so that its blows reach the wall.
    void SetBesieging(bool isBesieging) { _isBesieging = isBesieging; }
    /// Over a second of game time.
    void GrowTo(float scale);
    void ShowDamageEffect();
    void ShowDeathEffect();
    void UpdateHealthBar(float currentValue, float minValue, float maxValue);
    /// The bar warns at the same share of `health` as the template's threshold is of `recordHealth`.
    void SetFullHealth(float health, float recordHealth);
    void SetCards(const std::vector<Picture>& cardSprites);
    void ShowCards();

private:
    void OnUpdate() override;
    void SetDrawingOffset(Vec2 offset);
    Vec2 OffsetOf(Vec2 authored) const;
    void ApplyAnimationSpeed();

    std::shared_ptr<const CharacterTemplate> _look;
    DamageAble& _damageAble;
    PathRequester& _seeker;
    PathFollower& _aiPath;
    Node& _figure;
    ClipPlayer& _anim;
    Node& _bars;
    CustomHealthBar& _healthBar;
    /// Null for a unit that no card strengthens.
    CardsCharacterBar* _cardsBar = nullptr;

    Appearance _appearance;
    float _startX = 0;
    float _moveSpeed = 0;
    bool _isFrozen = false;
    bool _isBesieging = false;
    /// Follows `_isBesieging`, from 0 to 1.
    float _closedUp = 0;
    CharacterAnimationType _currentAnimationType = CharacterAnimationType::None;
    float _walkAnimationSpeedMultiplier = 1;
    float _attackAnimationSpeedMultiplier = 1;
    Tween _flash;
    Tween _growth;
};
