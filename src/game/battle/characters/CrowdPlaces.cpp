#include "game/battle/characters/CrowdPlaces.h"

#include "game/battle/characters/CharacterController.h"

namespace {

/// In the order that small units take them. They are staggered, so that no face is right behind another's head.
constexpr Vec2 FirstPlaces[] = {{0, -0.5f},     {-0.7f, -1.02f}, {-0.15f, 0.45f}, {-1.0f, -0.35f},
                                {0.1f, -1.08f}, {-1.3f, 0.55f},  {-1.4f, -0.95f}, {-0.55f, 0.05f}};
constexpr int BulkyOrder[] = {2, 5, 7, 3, 0, 6, 1, 4};

/// Holds all places.
constexpr Rect Crowd{{-1.4f, -1.08f}, {0.1f, 0.55f}};
/// Steps of this length fill a square evenly, however many are taken.
constexpr Vec2 EvenStep{0.7548777f, 0.5698403f};

bool IsBulky(const CharacterController& unit) {
    return unit.View().Look().isBulky;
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
    return offset - Vec2{IsBulky(unit) ? 0.55f : isRanged ? 0.95f : 0.25f, 0};
}
