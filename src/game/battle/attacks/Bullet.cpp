/*
 * Flies a projectile from its start to its target and reports the arrival. `Fire` resets the node,
 * lets `Fly` choose a motion by the template's type, and sets two timers: one shows the hit
 * effects, the other puts the node to rest and calls back. The motion is only for show, as the
 * arrival depends on the timer and not on where the picture has got to.
 */
#include "game/battle/attacks/Bullet.h"

#include "engine/scene/NodeMotions.h"
#include "engine/scene/Runtime.h"
#include "game/battle/vfx/VFXService.h"

namespace {

/// A rocket with a longer way than this curves through a point beside its start.
constexpr float RocketCurveDistance = 1.5f;
constexpr Vec2 RocketSwerve{1, 0.5f};
constexpr int RocketSubdivisions = 10;

} // namespace

void BulletTemplate::Fields(RecordVisitor& field) {
    field("sprite", sprite);
    field("bulletType", bulletType);
    field("hitEffectNames", hitEffectNames);
}

Bullet::Bullet(Node& node, std::shared_ptr<const BulletTemplate> look, Picture picture, VFXService& vfxService)
    : Component(node), _template(std::move(look)), _sprite(node.Add<Sprite>(std::move(picture))),
      _vfxService(vfxService) {}

void Bullet::Fire(const BulletFlight& flight, std::function<void()> onArrival) {
    Node& node = GetNode();
    // The node may have flown before, so everything that a motion changes is put back first.
    node.SetPosition(flight.start);
    node.SetRotation(0);
    node.SetScale(1);
    node.SetActive(true);
    _lastPosition = flight.start;
    Fly(flight);

    _tasks.After(RealSeconds(flight.seconds), [this, flight] { ShowHitEffects(flight); });
    // A rocket's curve runs on real time and may still be playing now, hence the explicit kill.
    // The node goes inactive before the callback, so by then the pool already counts it as idle.
    _tasks.After(GameSeconds(flight.seconds), [&node, onArrival = std::move(onArrival)] {
        node.KillTweens();
        node.SetActive(false);
        onArrival();
    });
}

void Bullet::Fly(const BulletFlight& flight) {
    Node& node = GetNode();
    const Vec2 target = flight.HitPoint();
    const Vec2 way = target - flight.start;
    const float distance = glm::length(way);
    // The arc is never higher than half the distance: with a jump power of 3, a shot over 2 units
    // rises by 1.
    const auto jump = [&] { return JumpTo(node, target, std::min(distance / 2, flight.jumpPower), 1, flight.seconds); };
    const auto flyStraight = [&](Vec2 end) {
        PointAlong(end - flight.start);
        node.Play(GameTime, MoveTo(node, end, flight.seconds, Ease::Linear));
    };
    /// `sense` is 1 for a picture that points right, and -1 for one that points left.
    const auto headFirst = [&](Motion motion, float sense) {
        PointAlong(way * sense);
        return Together(std::move(motion), Progress(flight.seconds, Ease::Linear, [this, sense](float) {
                            // Swaps in the new position and turns along the step since the last
                            // one. `Fire` sets `_lastPosition` to the start for the first step.
                            const Vec2 position = GetNode().Position();
                            PointAlong((position - std::exchange(_lastPosition, position)) * sense);
                        }));
    };

    switch (_template->bulletType) {
    case BulletType::None: break;
    case BulletType::RandomRotate: {
        const float turn = GetRuntime().random.Range(-360.0f, 360.0f);
        node.Play(GameTime, Together(jump(), RotateBy(node, turn, flight.seconds, Ease::Linear)));
        break;
    }
    case BulletType::RotateTowardsMove: node.Play(GameTime, headFirst(jump(), -1)); break;
    case BulletType::LaserScale:
        PointAlong(way);
        // Stretches the picture over the whole distance: one 2 units wide scales by 3 to cover 6.
        // This must follow `PointAlong`, which resets the horizontal scale to 1 and sets the
        // vertical flip that is kept here.
        node.SetScale({distance / _sprite.Size().x, node.Scale().y});
        break;
    case BulletType::RocketBehaviour:
        if (distance > RocketCurveDistance) {
            const std::vector<Vec2> points{flight.start + RocketSwerve, target};
            node.Play(RealTime, headFirst(FollowCurve(node, points, RocketSubdivisions, flight.seconds), 1));
            break;
        }
        [[fallthrough]];
    case BulletType::DirectMove: flyStraight(target); break;
    // Ends at the target's feet, without the hit point's height.
    case BulletType::DirectMoveGround: flyStraight(flight.targetBasePosition); break;
    }
}

void Bullet::PointAlong(Vec2 direction) {
    // A step without movement has no angle, so the last rotation stays.
    if (direction == Vec2{0})
        return;
    GetNode().SetRotation(AngleOf(direction));
    // Turned past the vertical, the picture would be upside down.
    GetNode().SetScale({1, direction.x < 0 ? -1 : 1});
}

void Bullet::ShowHitEffects(const BulletFlight& flight) const {
    for (const std::string& name : _template->hitEffectNames)
        _vfxService.ShowHitVFX(flight.targetBasePosition, name, flight.targetHitPointYOffset);
}
