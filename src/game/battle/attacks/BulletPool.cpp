/*
 * Keeps projectiles in one list for each pair of template address and side, and reuses the first
 * inactive one. Nothing leaves a list.
 */
#include "game/battle/attacks/BulletPool.h"

#include "engine/scene/Node.h"
#include "game/battle/level/Sides.h"
#include "game/battle/level/SortingOrders.h"
#include "game/core/ResourcesService.h"

BulletPool::BulletPool(Node& node, ResourcesService& resources, VFXService& vfxService)
    : Component(node), _resources(resources), _vfxService(vfxService) {
    node.SetSortingOrder(SortingOrders::Shots);
}

Bullet& BulletPool::Take(const std::string& address, bool isEnemy) {
    std::vector<Bullet*>& bullets = _bullets[{address, isEnemy}];
    // A projectile counts as idle until `Fire` activates it, so fire it before taking another, or
    // the same one comes back.
    if (const auto idle = std::ranges::find(bullets, false, &Bullet::IsActive); idle != bullets.end())
        return **idle;
    const auto look = _resources.LoadAsset<BulletTemplate>(address);
    const Picture picture = _resources.LoadSprite(look->sprite, true, SidePalette(isEnemy));
    return *bullets.emplace_back(&GetNode().CreateInactive<Bullet>("Bullet", {}, look, picture, _vfxService));
}
