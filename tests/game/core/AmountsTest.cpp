/*
 * Pins down how amounts are added, rounded and written. The first tests hold sums and conversions
 * to the limits of their type, and the others compare formatted numbers with the exact text
 * expected, including the edges where a unit or a decimal changes.
 */
#include "game/core/Amounts.h"

#include "game/core/NumberFormatter.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Amounts, StopAtTheLimitsOfTheirType) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
    // The result has the type of the first argument, even if the second is wider: 2 to the power
    // of 40 is held to INT_MAX.
    EXPECT_EQ(SaturatingAdd(-5, std::int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(SaturatingAdd(UINT_MAX, 1), UINT_MAX);
    // Plain unsigned arithmetic would wrap 2 - 3 round to 4294967295.
    EXPECT_EQ(SaturatingAdd(2u, -3), 0u);
    EXPECT_EQ(RoundToInt(1e300), INT_MAX);
}

TEST(Amounts, HalvesRoundToTheEvenNeighbour) {
    // Rounding halves upwards would give 3 here; 3.5 gives 4 either way.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(NumberFormatter, KeepsToFourCharacters) {
    // The texts fit a rounding to two decimals, followed by a cut to four characters before the
    // letter. So 999'994 is 999.99 and is cut to 999K, while 999'995 rounds to 1000 and becomes
    // 1M. Negative numbers are not shortened.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {-5000, "-5000"}, {999, "999"},         {1000, "1K"},        {1001, "1K"},
        {1005, "1.01K"},   {1234, "1.23K"},  {1500, "1.5K"},       {9999, "10K"},       {12'345, "12.3K"},
        {10'050, "10.0K"}, {99'999, "100K"}, {123'456, "123K"},    {999'500, "999K"},   {999'994, "999K"},
        {999'995, "1M"},   {999'999, "1M"},  {1'234'567, "1.23M"}, {999'996'000, "1B"}, {999'999'999, "1B"},
        {INT_MAX, "2.15B"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberFormatter::FormatNumber(value), text) << value;
}

TEST(NumberFormatter, WritesADecimalAsTheLanguageDoes) {
    using enum LanguageType;
    // At most two decimals are written, and closing zeros are dropped. The sum of floats must
    // still read 0.59.
    const std::tuple<float, LanguageType, const char*> cases[] = {{0.45f, English, "0.45"},
                                                                  {0.45f, German, "0,45"},
                                                                  {0.45f, French, "0,45"},
                                                                  {0.45f, Spanish, "0,45"},
                                                                  {0.45f, Portuguese, "0,45"},
                                                                  {0.6f, Russian, "0,6"},
                                                                  {0.45f + 0.07f * 2, English, "0.59"},
                                                                  {1.0f, Russian, "1"},
                                                                  {3.456f, German, "3,46"}};
    for (const auto& [value, language, text] : cases)
        EXPECT_EQ(NumberFormatter::FormatDecimal(value, language), text) << value;
}

TEST(NumberFormatter, KeepsTheDecimalsItIsAskedFor) {
    // The second argument is the number of decimals, and a zero is kept: FormatDecimal would write
    // this as 1.
    EXPECT_EQ(NumberFormatter::FormatFixed(1.0f, 1, LanguageType::German), "1,0");
    EXPECT_EQ(NumberFormatter::FormatFixed(1.1f, 1, LanguageType::English), "1.1");
    EXPECT_EQ(NumberFormatter::FormatFixed(1.25f, 2, LanguageType::Spanish), "1,25");
}

} // namespace
