/*
 * Checks that a font which has already drawn other glyphs still returns the right mask for each
 * character and size.
 */
#include "engine/assets/Font.h"

#include <gtest/gtest.h>

namespace {

bool operator==(const GlyphMask& a, const GlyphMask& b) {
    return a.width == b.width && a.height == b.height && a.penX == b.penX && a.penY == b.penY &&
           a.coverage == b.coverage;
}

TEST(FontTest, AMaskKeptFromBeforeIsTheOneAskedFor) {
    const struct {
        char32_t code;
        int size;
    } asked[] = {{U'A', 40}, {U'B', 40}, {U'A', 80}, {U'Я', 40}, {U'A', 41}};
    std::vector<GlyphMask> fresh;
    // A new font for each glyph has nothing kept that could be mixed up.
    for (const auto& glyph : asked)
        fresh.push_back(Font().Rasterise(glyph.code, glyph.size));

    Font font;
    // The second round asks again for glyphs that the font has drawn before.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(asked); ++i)
            EXPECT_TRUE(font.Rasterise(asked[i].code, asked[i].size) == fresh[i]) << i << " in round " << round;
}

} // namespace
