#pragma once

#include "game/content/LanguageType.h"

#include <string>

/// How amounts are written for the player.
class NumberFormatter {
public:
    /// In full below 1,000; from there with a suffix, in at most four characters besides the point: "1.23K", "45M".
    static std::string FormatNumber(int value);
    /// With at most two decimals, rounded, and the decimal mark of the language: "0,6", "0.45", "1".
    static std::string FormatDecimal(float value, LanguageType language);
    /// With exactly that many decimals, and the decimal mark of the language: "1,0", "1.1".
    static std::string FormatFixed(float value, int decimals, LanguageType language);
};
