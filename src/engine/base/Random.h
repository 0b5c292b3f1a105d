#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// A seeded uniform source that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};
