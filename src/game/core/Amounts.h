#pragma once

// Arithmetic for coins, crystals and counters, which stop at the limits of their type instead of wrapping.

#include <cmath>
#include <concepts>
#include <limits>

template <std::integral T>
constexpr T SaturatingAdd(T value, std::integral auto amount) {
    T sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// `Credit(save.coins, reward)`, or `Credit(save.playedTimes)` to count one.
template <std::integral T, std::integral Amount = int>
constexpr void Credit(T& total, Amount amount = 1) {
    total = SaturatingAdd(total, amount);
}

/// Drops the fraction. Not a number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::fmin(std::fmax(value, Limits::min()), Limits::max()));
}

/// To the nearest integer, with halves to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
