#include "game/battle/characters/CharacterView.h"

#include "engine/graphics/ClipPlayer.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/PathRequester.h"
#include "engine/scene/NodeMotions.h"
#include "engine/scene/Runtime.h"
#include "game/battle/characters/CardsCharacterBar.h"
#include "game/battle/characters/CustomHealthBar.h"
#include "game/battle/level/Sides.h"
#include "game/battle/level/SortingOrders.h"

namespace {

/// Slim, so that the bars of a crowd keep clear of each other.
constexpr HealthBarSettings Bar{.size = {64, 15}, .frameWidth = 3, .barDisappearDelay = 2};
/// World units: just clear of the unit's own head, and under the faces of the row behind it.
constexpr float BarsAboveHead = 0.14f;

/// A unit starts in the depth of the doorway, small enough to pass under the lintel, and has its full size outside.
constexpr float DoorHeight = 1.55f;
constexpr float SmallestInDoor = 0.7f;
constexpr float EmergeFrom = 1.5f;
constexpr float EmergeTo = 2.5f;

/// The stretch of its way, from where it appeared, over which a unit steps aside to its place in the crowd.
constexpr float SpreadFrom = 1.4f;
constexpr float SpreadTo = 2.8f;
/// Falling back takes longer, or it would seem to walk on the spot.
constexpr float FallBackTo = 5.2f;
/// The stretch over which a crowd closes up again, so that its blows reach the wall of the other base.
constexpr float CloseUpFrom = 6.8f;
constexpr float CloseUpTo = 9;
constexpr float StepToWall = 0.7f;
/// Game seconds to close up there, or to make room for a defender.
constexpr float CloseUpSeconds = 0.6f;

constexpr float HurtAlpha = 0.5f;
constexpr float FlashSeconds = 0.2f;
constexpr float GrowSeconds = 1;

} // namespace

CharacterView::CharacterView(Node& node, std::shared_ptr<const CharacterTemplate> look, const PathFinder& pathFinder)
    : Component(node), _look(std::move(look)), _damageAble(node.Add<DamageAble>(DamageAbleType::Character)),
      _seeker(node.Add<PathRequester>(pathFinder)), _aiPath(node.Add<PathFollower>()), _figure(node.AddChild("Figure")),
      _anim(_figure.Add<ClipPlayer>()),
      _bars(_figure.AddChild("Bars", {.position = {0, _look->height + BarsAboveHead}})),
      _healthBar(_bars.Create<CustomHealthBar>("HealthBar", {}, Bar)) {
    _bars.SetScale(WorldArtScale);
    _bars.SetSortingOrder(SortingOrders::Bars);
}

void CharacterView::Init(const Appearance& appearance, Vec2 startPosition) {
    _appearance = appearance;
    _startX = startPosition.x;
    _anim.SetClip(appearance.clip);
    _anim.SetFlipX(appearance.isEnemy);
    _healthBar.Init(appearance.isEnemy);
    _seeker.SetGraph(SideGraph(appearance.isEnemy));
    GetNode().SetPosition(startPosition);
    OnUpdate();
    SetUpdating(true);
    SetActive(true);
}

void CharacterView::OnUpdate() {
    const float walked = std::abs(Position().x - _startX);
    const Vec2 share{std::clamp((walked - SpreadFrom) / (FallBackTo - SpreadFrom), 0.0f, 1.0f),
                     glm::smoothstep(SpreadFrom, SpreadTo, walked)};
    Vec2 offset = _appearance.crowdOffset * share;
    const float step = GetRuntime().clock.Delta(GameTime) / CloseUpSeconds;
    _closedUp = std::clamp(_closedUp + (_isBesieging ? step : -step), 0.0f, 1.0f);
    offset.x =
        glm::mix(offset.x, offset.x / 2 + StepToWall, _closedUp * glm::smoothstep(CloseUpFrom, CloseUpTo, walked));
    SetDrawingOffset(ForSide(offset, IsEnemy()));

    const float inDoor = std::clamp(DoorHeight / _look->height, SmallestInDoor, 1.0f);
    _anim.SetArtScale(WorldArtScale * glm::mix(inDoor, 1.0f, glm::smoothstep(EmergeFrom, EmergeTo, walked)));
}

void CharacterView::SetDrawingOffset(Vec2 offset) {
    _figure.SetPosition(offset);
    _figure.SetSortingDepth(-DrawnPosition().y);
    _damageAble.SetDrawingOffset(offset);
}

Vec2 CharacterView::OffsetOf(Vec2 authored) const {
    return ForSide(authored, IsEnemy()) * _figure.Scale();
}

void CharacterView::MoveTo(Vec2 destination) {
    if (!_seeker.IsIdle())
        return;
    _seeker.Request(Position(), destination, [this](Path path) {
        SetAnimation(CharacterAnimationType::Move);
        _aiPath.Follow(std::move(path));
    });
}

void CharacterView::CancelPathRequest() {
    _seeker.Cancel();
}

void CharacterView::StopMove() {
    _seeker.Cancel();
    _aiPath.Stop();
}

void CharacterView::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    _aiPath.SetMaxSpeed(_isFrozen ? 0 : speed);
}

void CharacterView::SetFrozen(bool frozen) {
    _isFrozen = frozen;
    SetMoveSpeed(_moveSpeed);
    if (frozen)
        _anim.Pause();
    else
        _anim.Resume();
}

void CharacterView::SetAnimation(CharacterAnimationType animationType, bool force) {
    if (std::exchange(_currentAnimationType, animationType) == animationType && !force)
        return;
    const bool walks = animationType == CharacterAnimationType::Move;
    ApplyAnimationSpeed();
    _anim.SetLooping(walks);
    _anim.Play(walks ? _appearance.walkAnimationId : _appearance.attackAnimationId);
    // An attack starts from the rest pose.
    if (animationType == CharacterAnimationType::None)
        _anim.Stop();
}

void CharacterView::SetWalkAnimationSpeed(float speed) {
    _walkAnimationSpeedMultiplier = speed;
    ApplyAnimationSpeed();
}

void CharacterView::SetAttackAnimationSpeed(float speed) {
    _attackAnimationSpeedMultiplier = speed;
    ApplyAnimationSpeed();
}

void CharacterView::ApplyAnimationSpeed() {
    _anim.SetRateScale(_currentAnimationType == CharacterAnimationType::Move ? _walkAnimationSpeedMultiplier
                                                                             : _attackAnimationSpeedMultiplier);
}

void CharacterView::GrowTo(float scale) {
    _growth.Kill();
    _growth = _figure.Play(GameTime, ScaleTo(_figure, scale, GrowSeconds));
}

void CharacterView::ShowDamageEffect() {
    ShowDeathEffect();
    _flash = _figure.Play(GameTime, Progress(FlashSeconds, Ease::OutQuad,
                                             [this](float t) { _anim.SetAlpha(glm::mix(HurtAlpha, 1.0f, t)); }));
}

void CharacterView::ShowDeathEffect() {
    _flash.Kill();
    _anim.SetAlpha(HurtAlpha);
}

void CharacterView::UpdateHealthBar(float currentValue, float minValue, float maxValue) {
    _healthBar.UpdateBar(currentValue, minValue, maxValue);
    if (_cardsBar)
        _cardsBar->TurnOff();
}

void CharacterView::SetFullHealth(float health, float recordHealth) {
    _healthBar.SetLowHealthValue(_look->lowHealthValue * health / recordHealth);
}

void CharacterView::SetCards(const std::vector<Picture>& cardSprites) {
    if (!cardSprites.empty())
        _cardsBar = &_bars.Create<CardsCharacterBar>("CardsBar", {}, cardSprites, Bar.size);
}

void CharacterView::ShowCards() {
    if (_cardsBar)
        _cardsBar->ShowCards();
}
