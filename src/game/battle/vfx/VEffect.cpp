/*
 * Builds an effect's node from its template and runs its showings, which may be many, as the node
 * is reused. Hits and remains go through Show, which places and activates the node before it
 * starts the clip and particles, and then add their own timing or sorting. Flying pieces are moved
 * by motions on real time and report their landing through a callback. Each showing must reset
 * what the last one left behind, such as scale or sorting order.
 */
#include "game/battle/vfx/VEffect.h"

#include "engine/graphics/ClipPlayer.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/NodeMotions.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "game/battle/level/SortingOrders.h"
#include "game/core/ResourcesService.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"

// Keeps a reference to the template, which must outlive the effect. A component is added just for
// the parts that the template fills in.
VEffect::VEffect(Node& node, const EffectTemplate& look, ResourcesService& resources)
    : Component(node), _look(look), _duration(look.duration) {
    if (!look.clip.empty())
        _clipController = &node.Add<ClipPlayer>(resources.LoadClip(look.clip, {}, false));
    for (const ParticleSettings& particles : look.particles)
        _particles.push_back(&node.Add<ParticleEmitter>(particles));
    if (!look.sprite.empty()) {
        node.SetSize(Vec2{look.size});
        node.Add<Image>(resources.LoadSprite(look.sprite, false));
    }
}

void VEffect::Show(Vec2 position, int sequence) {
    GetNode().SetGlobalPosition(position);
    SetActive(true);
    if (_clipController)
        _clipController->Play(sequence);
    for (ParticleEmitter* particles : _particles)
        particles->Play();
}

// Needs a template with a clip. The duration becomes that of the found sequence, so callers must
// read Duration() afterwards; an unknown name leaves the previous value. With a base of (2, 1) and
// an offset of 1.5, an upper effect shows at (2, 2.5), another at (2, 1).
void HitEffect::ShowHit(Vec2 basePosition, std::string_view sequenceName, float upperEffectYOffset) {
    const Clip& clip = *_clipController->GetClip();
    const std::optional<int> sequence = clip.Find(sequenceName);
    if (sequence)
        _duration = clip.Seconds(*sequence);
    else
        GetRuntime().log.Error("HitEffect: секвенция '{}' не найдена в клипе '{}'", sequenceName, clip.address);
    const bool isUpper = std::ranges::count(_look.upperEffectNames, sequenceName) > 0;
    Show(basePosition + Vec2{0, isUpper ? upperEffectYOffset : 0}, sequence.value_or(_clipController->Sequence()));
}

void DeathEffect::ShowRemains(Vec2 position, bool isEnemy) {
    Node& node = GetNode();
    Show(position, GetRuntime().random.Pick(isEnemy ? _look.enemiesEffectsIds : _look.playerEffectsIds));
    _clipController->SetFlipX(isEnemy);
    // The puff stands where the unit stood; what it leaves lies under everybody's feet.
    node.SetSortingOrder(SortingOrders::Lane);
    // The depth follows the height on the road: y = 2 gives -2, y = -1 gives 1.
    node.SetSortingDepth(-position.y);
    _tasksWhileEnabled.After(GameSeconds(_duration), [&node] { node.SetSortingOrder(SortingOrders::Remains); });
}

void CoinEffect::ShowCoinEffect(Vec2 startPosition, Vec2 endPos, std::function<void()> onLanded) {
    Node& node = GetNode();
    const CoinFlight& flight = _look.flight;
    Random& random = GetRuntime().random;
    const Vec2 scatter{random.Range(-flight.radius, flight.radius), random.Range(-flight.radius, flight.radius)};
    // A new node would otherwise appear at full size before it springs out.
    node.SetScale(0);
    Show(startPosition);
    node.Play(RealTime, ScaleTo(node, 1, flight.scaleToOneDuration, Ease::OutBack));
    // Runs beside the growth above. The jump starts from the position that Show has just set, so
    // Show must come first.
    node.Play(RealTime, Sequence(JumpTo(node, node.Position() + scatter, flight.jumpPower, flight.jumpsCount,
                                        flight.jumpFromCharacterDuration),
                                 MoveTo(node, ToParent(endPos), flight.moveToEndPointDuration, Ease::InOutQuad),
                                 ScaleTo(node, 0, flight.scaleToZeroDuration))
                            .OnComplete(std::move(onLanded)));
}

void CoinEffect::ShowMenuEffect(float delay, Vec2 endPos, std::function<void()> onLanded) {
    constexpr float LegSeconds = GiveResourcesWithAnimationSignal::EffectFlyDuration / 2;
    Node& node = GetNode();
    Random& random = GetRuntime().random;
    const Vec2 direction = random.InsideUnitCircle();
    // On a canvas 1000 units wide the factor lies between 20 and 350.
    const Vec2 scattered = direction * random.Range(20.0f, 0.35f * GetScene().Canvas().Size().x);
    const auto leg = [&](Vec2 position, float scale, Ease ease) {
        return Together(MoveTo(node, ToParent(position), LegSeconds, ease), ScaleTo(node, scale, LegSeconds, ease));
    };
    node.SetGlobalPosition({0, 0});
    node.SetScale(0.1f);
    // The piece stays inactive through the delay, so waiting pieces don't pile up in view. The two
    // legs then take EffectFlyDuration together.
    node.Play(RealTime, Sequence(Interval(delay), Callback([this] { SetActive(true); }),
                                 leg(scattered, 1, Ease::OutQuad), leg(endPos, 0.4f, Ease::InQuad))
                            .OnComplete(std::move(onLanded)));
}

// Motions work in the parent's space. Under an unscaled, unrotated parent at (100, 50), the global
// point (130, 90) becomes (30, 40).
Vec2 CoinEffect::ToParent(Vec2 global) const {
    return GetNode().Parent()->GlobalTransform().Inverse() * global;
}
