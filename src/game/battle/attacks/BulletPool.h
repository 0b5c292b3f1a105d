#pragma once

#include "game/battle/attacks/Bullet.h"

class ResourcesService;

/// The projectiles of a level. They belong to no unit, so a shot outlives its shooter but not the level.
class BulletPool : public Component {
public:
    BulletPool(Node& node, ResourcesService& resources, VFXService& vfxService);

    /// An idle projectile of a template, in a side's colours. A new one is made only when all are in flight.
    Bullet& Take(const std::string& address, bool isEnemy);

private:
    ResourcesService& _resources;
    VFXService& _vfxService;
    std::map<std::pair<std::string, bool>, std::vector<Bullet*>> _bullets;
};
