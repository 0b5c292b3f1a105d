/*
 * Derives every number from `Next`, which advances the one shared state, so results depend on the
 * seed and the order of calls.
 */
#include "engine/base/Random.h"

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because the span from -2147483648 to 2147483647 is 4294967295, too large for
    // an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr std::uint64_t Largest = (1 << 24) - 1;
    return static_cast<float>(Next() & Largest) / Largest;
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: a `Value` of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

// The SplitMix64 generator.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}
