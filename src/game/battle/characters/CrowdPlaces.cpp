#include "game/battle/characters/CrowdPlaces.h"

#include "game/battle/characters/CharacterController.h"

namespace {

/// In the order that small units take them. They are staggered, so that no face is right behind another's head.
constexpr Vec2 FirstPlaces[] = {{0, -0.35f},     {-0.55f, -0.9f}, {-0.15f, 0.35f}, {-0.85f, -0.25f},
                                {0.05f, -0.92f}, {-1.0f, 0.4f},   {-1.2f, -0.8f},  {-0.5f, 0.05f}};
constexpr int BulkyOrder[] = {2, 5, 7, 3, 0, 6, 1, 4};

/// Holds all places.
constexpr Rect Crowd{{-1.3f, -0.92f}, {0.05f, 0.4f}};
/// Steps of this length fill a square evenly, however many are taken.
constexpr Vec2 EvenStep{0.7548777f, 0.5698403f};

/// A mount, a machine or a giant.
bool IsBulky(const CharacterController& unit) {
    const CharacterTemplate& look = unit.View().Look();
    return look.height >= 2.1f || look.hitEffectPosition.x >= 1.15f;
}

} // namespace

int FreeCrowdPlace(const CharacterController& unit, const CharacterList& allies) {
    std::vector<bool> taken(allies.size() + std::size(FirstPlaces));
    for (const CharacterController* ally : allies)
        if (ally->CharData().attackType == unit.CharData().attackType && ally->CrowdPlace() < std::ssize(taken))
            taken[ally->CrowdPlace()] = true;
    if (IsBulky(unit))
        for (const int place : BulkyOrder)
            if (!taken[place])
                return place;
    return static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

Vec2 CrowdOffset(const CharacterController& unit) {
    const int place = unit.CrowdPlace();
    const Vec2 offset = place < std::ssize(FirstPlaces) ? FirstPlaces[place]
                                                        : Crowd.At(glm::fract(EvenStep * static_cast<float>(place)));
    // Standing back a little leaves a gap between the two fronts, in which the weapons can be seen.
    const bool isRanged = unit.CharData().attackType == CharacterAttackType::Ranged;
    return offset - Vec2{isRanged ? 0.8f : IsBulky(unit) ? 0.35f : 0.15f, 0};
}
