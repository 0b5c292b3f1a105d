/*
 * Writes amounts as text. `FormatNumber` counts in whole hundredths of a thousand, million or
 * billion and keeps the point in every language; the other two put in the language's decimal mark.
 */
#include "game/core/NumberFormatter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array Suffixes{"", "K", "M", "B"};
constexpr std::array Scales{1.0f, 1e3f, 1e6f, 1e9f};
/// Digits and the point.
constexpr std::size_t LongestNumber = 4;

/// Of a value from 1 to 1000, taken to the seven digits that a float holds and then rounded half up.
long Hundredths(float value) {
    // A step is the seventh digit. 1005 / 1000 is just under 1.005 as a float, but gives 1,005,000
    // steps and so 101 hundredths, not 100.
    const long stepsPerHundredth = value < 10 ? 10'000 : value < 100 ? 1'000 : 100;
    const long steps = std::lround(static_cast<double>(value) * 100 * static_cast<double>(stepsPerHundredth));
    return (steps + stepsPerHundredth / 2) / stepsPerHundredth;
}

std::string WithDecimalMark(std::string text, LanguageType language) {
    std::ranges::replace(text, '.', DecimalMark(language));
    return text;
}

} // namespace

std::string NumberFormatter::FormatNumber(int value) {
    if (value < 1000)
        return fmt::to_string(value);

    std::size_t group = 1;
    long hundredths = 0;
    // Compares after rounding: 999,999 comes to 1000.00K and moves on to 1M. An int ends at the
    // billions at the latest.
    while ((hundredths = Hundredths(static_cast<float>(value) / Scales[group])) >= 1000 * 100)
        ++group;

    std::string text = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
    text.erase(text.find_last_not_of('0') + 1);
    // Cuts without rounding again: 12,345 gives "12.35", then "12.3K"; 123,456 gives "123.", then
    // "123K".
    text = text.substr(0, LongestNumber);
    if (text.back() == '.')
        text.pop_back();
    return text + Suffixes[group];
}

std::string NumberFormatter::FormatDecimal(float value, LanguageType language) {
    return WithDecimalMark(fmt::format("{}", std::round(value * 100) / 100), language);
}

std::string NumberFormatter::FormatFixed(float value, int decimals, LanguageType language) {
    return WithDecimalMark(fmt::format("{:.{}f}", value, decimals), language);
}
