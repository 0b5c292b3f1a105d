#include "game/battle/characters/CrowdPlaces.h"

#include "game/battle/characters/CharacterController.h"

namespace {

/// Staggered, so that no face is right behind another's head.
constexpr Vec2 FirstPlaces[] = {{0, -0.25f},    {-0.4f, 0.3f},  {-0.42f, -0.82f}, {-0.85f, -0.2f},
                                {0.18f, 0.38f}, {0.15f, -0.9f}, {-1.0f, 0.36f},   {-1.0f, -0.72f}};

/// Holds all places.
constexpr Rect Crowd{{-1.1f, -0.9f}, {0.15f, 0.4f}};
/// Steps of this length fill a square evenly, however many are taken.
constexpr Vec2 EvenStep{0.7548777f, 0.5698403f};

} // namespace

int FreeCrowdPlace(const CharacterList& allies) {
    std::vector<bool> taken(allies.size() + 1);
    for (const CharacterController* ally : allies)
        if (ally->CrowdPlace() < std::ssize(taken))
            taken[ally->CrowdPlace()] = true;
    return static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

Vec2 CrowdOffset(int place) {
    return place < std::ssize(FirstPlaces) ? FirstPlaces[place]
                                           : Crowd.At(glm::fract(EvenStep * static_cast<float>(place)));
}
