/*
 * Lays out short texts and checks the line count, size, letters and icons that result, then checks
 * the font's glyphs and the bounds of their rasters. The expected sizes follow from a width
 * measured first, so they hold whatever the font's letters measure.
 */
#include "engine/graphics/text/TextLayout.h"

#include "engine/assets/Font.h"
#include "engine/graphics/text/GlyphShape.h"
#include "engine/graphics/text/Utf8.h"

#include <gtest/gtest.h>

TEST(TextLayoutTest, WrapsWhereThereIsRoomAndShrinksNoFurtherThanTheLimit) {
    Font font;
    const TextStyle style{.size = 40};
    // The box of {0, 0} sets no limit here, so this is the width of the whole text on one line at
    // size 40.
    const float width = LayOutText(font, "Начать битву", style, {0, 0}).bounds.Size().x;
    const struct {
        Vec2 box;
        int lines;
        float size;
        bool fits;
    } cases[] = {
        {{width, 40}, 1, 40, true},         {{width * 0.86f, 40}, 1, 34, true}, {{width * 0.86f, 100}, 2, 40, true},
        {{width * 0.6f, 40}, 1, 28, false}, {{width * 0.6f, 75}, 2, 34, true},  {{20, 100}, 2, 28, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", expected.box.x, expected.box.y));
        const TextLayout layout = LayOutText(font, "Начать битву", style, expected.box);
        EXPECT_EQ(layout.lineCount, expected.lines);
        EXPECT_NEAR(layout.size, expected.size, 0.01);
        EXPECT_EQ(layout.fits, expected.fits);
        // The space is not counted: 6 and 5 letters.
        EXPECT_EQ(layout.letters.size(), 11u);
    }
}

TEST(TextLayoutTest, ASpriteStaysWithItsNumberAndABrokenTagIsText) {
    Font font;
    const TextLayout layout = LayOutText(font, "Win <sprite name=\"coin\"> 25", {.size = 40}, {150, 200});
    ASSERT_EQ(layout.icons.size(), 1u);
    EXPECT_EQ(layout.icons[0].name, "coin");
    EXPECT_EQ(layout.lineCount, 2);
    // The icon reaches below the baseline of the last digit, so it stands on the second line with
    // the number and not beside "Win".
    EXPECT_LT(layout.icons[0].box.min.y, layout.letters.back().pen.y);

    // The tag is never closed, and the text ends in the middle of a two-byte character.
    EXPECT_TRUE(LayOutText(font, "<sprite name=\"coin \xd0", {}, {0, 0}).icons.empty());
    EXPECT_EQ(LayOutText(font, "a\n\nb", {.wrap = false}, {0, 0}).lineCount, 3);
}

TEST(TextLayoutTest, TheFontHasTheLettersOfEveryLanguage) {
    const Font font;
    // TakeCodePoint also removes the character from the front of the text, which is what ends the
    // loop.
    for (std::string_view text = "ЁёЯñ¿¡çœãõßÜ«»’…×"; !text.empty();)
        EXPECT_TRUE(font.HasGlyph(TakeCodePoint(text))) << text;
    EXPECT_FALSE(font.HasGlyph(U'漢'));
}

TEST(TextLayoutTest, LettersStandOnTheBaselineInsideTheirOutlines) {
    Font font;
    for (const char32_t code : {U'H', U'Ё', U'Î', U'x'}) {
        const Rect letter = GlyphShape{.code = code, .size = 160}.Rasterise(font).bounds;
        const Rect outline = GlyphShape{.code = code, .size = 160, .outline = 20}.Rasterise(font).bounds;
        // The outline of 20 widens the bounds by about 5 on each side.
        EXPECT_EQ(letter.min.y, -1);
        EXPECT_NEAR(outline.min.x, letter.min.x - 5, 1);
        EXPECT_NEAR(outline.max.y, letter.max.y + 5, 1);
    }
}
