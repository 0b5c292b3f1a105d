#include "game/services/sounds/CrowdThinning.h"

#include <algorithm>

std::optional<float> CrowdThinning::Admit(SoundType type, double now) {
    Crowd& crowd = _crowds.try_emplace(type, Crowd{.time = now}).first->second;
    crowd.credit = std::min(Burst, crowd.credit + (now - crowd.time) * Rate);
    crowd.time = now;
    if (crowd.credit <= 0)
        return std::nullopt;
    // It has spent what lets a few pass at once, and is thinning them out. Each start of a crowd then takes from
    // half to one and a half of its share, so that the crowd keeps no beat.
    const bool crowded = crowd.credit < 1;
    crowd.credit -= crowded ? _random.Range(0.5f, 1.5f) : 1.0f;
    return crowded ? _random.Range(Farthest, Nearest) : 1.0f;
}
