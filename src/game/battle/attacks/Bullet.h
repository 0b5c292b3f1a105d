#pragma once

#include "engine/base/RecordVisitor.h"
#include "engine/graphics/Sprite.h"

class VFXService;

/// How a shot flies; `docs/content.md` says how to draw each.
enum class BulletType {
    None,
    RandomRotate,
    RotateTowardsMove,
    LaserScale,
    DirectMove,
    RocketBehaviour,
    DirectMoveGround
};

struct BulletTemplate {
    std::string sprite;
    BulletType bulletType = BulletType::None;
    std::vector<std::string> hitEffectNames;

    void Fields(RecordVisitor& field);
};

/// One shot's way, in the world as it is drawn.
struct BulletFlight {
    Vec2 start{0};
    Vec2 targetBasePosition{0};
    float targetHitPointYOffset = 0;
    /// The greatest height of an arc.
    float jumpPower = 0;
    float seconds = 0;

    Vec2 HitPoint() const { return targetBasePosition + Vec2{0, targetHitPointYOffset}; }
};

/// A projectile. Its node is active from `Fire` until it arrives.
class Bullet : public Component {
public:
    Bullet(Node& node, std::shared_ptr<const BulletTemplate> look, Picture picture, VFXService& vfxService);

    /// It arrives after the flight's seconds of game time; its hit effects show after as many of real time.
    void Fire(const BulletFlight& flight, std::function<void()> onArrival);
    const Picture& GetPicture() const { return _sprite.GetPicture(); }

private:
    void Fly(const BulletFlight& flight);
    void PointAlong(Vec2 direction);
    void ShowHitEffects(const BulletFlight& flight) const;

    std::shared_ptr<const BulletTemplate> _template;
    Sprite& _sprite;
    VFXService& _vfxService;
    Vec2 _lastPosition{0};
};
