#pragma once

#include "engine/base/Random.h"
#include "game/content/SoundType.h"

#include <map>
#include <optional>

/// Thins out a crowd of one sound, such as the blows of a horde at the base, so that it is heard as a fight and not as
/// one buzzing sound. However often a sound is asked for, it starts about `Rate` times a second at most, at uneven
/// distances; a few at once pass, and one asked for now and then always does. Of a crowd's starts, each comes from
/// nearer or farther, and none is as near as a lone one: its gain is from `Farthest` to `Nearest`.
class CrowdThinning {
public:
    /// Starts a second that a crowd thins out to, on average.
    static constexpr double Rate = 5;
    /// How many pass at once before it thins them out.
    static constexpr double Burst = 3;
    /// The gains of the farthest and the nearest start of a crowd.
    static constexpr float Farthest = 0.25f, Nearest = 0.75f;

    /// Of its own, so that sounds leave the game's numbers alone.
    explicit CrowdThinning(std::uint64_t seed = 1) : _random(seed) {}

    /// `now` is in real seconds. Gives the gain of the start, 1 for one that is not in a crowd, or none when this one
    /// is left out.
    std::optional<float> Admit(SoundType type, double now);

private:
    struct Crowd {
        /// Roughly how many may start at once now. A start may take it below 0, and the next then waits longer.
        double credit = Burst;
        double time = 0;
    };

    std::map<SoundType, Crowd> _crowds;
    Random _random;
};
