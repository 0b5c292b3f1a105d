/*
 * Draws a laid-out text from cached glyph bitmaps, and its sprite tags from pictures. It first
 * compares the transform with that of the last drawn frame to choose a raster size, then draws the
 * letters from bitmaps of that size, on the pixel grid if possible. Size, transform and frame
 * number carry over between calls, so each painter should serve one text.
 */
#include "engine/graphics/text/TextPainter.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawContext.h"
#include "engine/graphics/text/GlyphShape.h"

namespace {

/// Ems in pixels.
constexpr float SmallestRaster = 4;
constexpr float LargestRaster = 320;
/// From this size up, half a pixel of spacing is not worth a second bitmap.
constexpr float WholePixelSize = 48;
/// How far a bitmap may be scaled while the text changes size.
constexpr float MostShrinking = 0.65f;
constexpr float MostEnlarging = 1.15f;

// Rounds up to a power of the square root of 2, so new bitmaps are shrunk rather than stretched:
// 50 gives 64, and 74 gives about 90.5.
float NextHalfOctave(float size) {
    return std::exp2(std::ceil(2 * std::log2(size)) / 2);
}

// The y axes point opposite ways, so the two scales of an upright text nearly cancel out in the
// sum.
bool IsUpright(const Affine& toPixels) {
    return toPixels.x.y == 0 && toPixels.y.x == 0 && toPixels.x.x > 0 &&
           std::abs(toPixels.x.x + toPixels.y.y) < 0.005f * toPixels.x.x;
}

} // namespace

void TextPainter::Draw(DrawContext& context, Assets& assets, const TextLayout& layout, const TextStyle& style,
                       std::uint64_t frame) {
    // Grown by an em for ink that reaches past the bounds. A hidden text skips `Follow`, so on its
    // return it counts as at rest.
    if (!context.IsVisible(layout.bounds.Grown(Vec2{layout.size})))
        return;
    const bool onGrid = Follow(context, layout.size, frame);
    if (style.outlineWidth > 0) {
        // Multiplying the alphas fades the outline together with the letters.
        const Color color = WithAlpha(style.outlineColor, style.outlineColor.a * style.color.a);
        DrawLetters(context, assets.GetFont(), layout, style.outlineWidth, color, onGrid);
    }
    DrawLetters(context, assets.GetFont(), layout, 0, style.color, onGrid);

    for (const TextLayout::Icon& icon : layout.icons) {
        Picture& picture = _icons[icon.name];
        if (!picture)
            picture = assets.LoadPicture("art/emoji/" + icon.name + ".svg");
        // Keeps the proportions within the square box: a 200 by 100 picture in a box of 20 becomes
        // 20 by 10.
        const Vec2 size = picture.Size() * icon.box.Size() / std::max(picture.Size().x, picture.Size().y);
        context.DrawPicture(picture, Rect::Around(icon.box.Center(), size), WithAlpha(White, style.color.a));
    }
}

bool TextPainter::Follow(const DrawContext& context, float em, std::uint64_t frame) {
    const Affine& now = context.Transform();
    // After a first draw or a gap in the frames there is nothing to compare with, so the text
    // counts as at rest.
    const bool justDrawn = _rasterSize > 0 && frame == _lastFrame + 1;
    const bool reshaped = justDrawn && (now.x != _lastTransform.x || now.y != _lastTransform.y);
    const bool moved = justDrawn && now.origin != _lastTransform.origin;
    _lastTransform = now;
    _lastFrame = frame;

    const float shown = em * context.PixelsPerUnit();
    const float size = std::clamp(shown, SmallestRaster, LargestRaster);
    // Glyph sizes are whole samples, so 17.3 pixels become 17.25, which is 69 samples.
    const float atRest = std::round(size * GlyphShape::Samples) / GlyphShape::Samples;
    // A resized window makes every text want new letters at once; those that have letters stretch them, by however
    // much the window grew, and take turns to make new ones.
    const bool mayRemake = _rasterSize == 0 || context.HasTimeToRemake();
    // While the text is being reshaped, a raster size of 64 serves from 41.6 to 73.6 pixels before
    // a new one is chosen.
    if (!reshaped && mayRemake)
        _rasterSize = atRest;
    else if (reshaped && mayRemake && (size < _rasterSize * MostShrinking || size > _rasterSize * MostEnlarging))
        _rasterSize = std::round(NextHalfOctave(size));
    // The grid needs bitmap pixels to match screen pixels, so a clamped size or a raster size kept
    // from before rules it out.
    return !reshaped && !moved && size == shown && IsUpright(now) && _rasterSize == atRest;
}

void TextPainter::DrawLetters(DrawContext& context, Font& font, const TextLayout& layout, float outlineWidth,
                              Color color, bool onGrid) const {
    GlyphShape shape{.size = static_cast<int>(_rasterSize * GlyphShape::Samples)};
    // Rounded up, so that even a thin outline gets at least one sample.
    shape.outline = std::ceil(outlineWidth * shape.size);
    const Affine toLocal = context.Transform().Inverse();
    // One bitmap pixel in layout units. On the grid it is exactly one screen pixel, with y negated
    // to point up.
    const Vec2 pixel = onGrid ? Vec2{toLocal.x.x, -toLocal.y.y} : Vec2{layout.size / _rasterSize};
    const float placesPerPixel = _rasterSize < WholePixelSize ? 2 : 1;

    for (const TextLayout::Letter& letter : layout.letters) {
        Vec2 pen = letter.pen;
        shape.code = letter.code;
        if (onGrid) {
            const Vec2 exact = context.Transform() * pen;
            // Small text may stand at half pixels: 10.3 becomes 10.5, drawn from pixel 10 with a
            // shift of 2 samples. Off the grid the shift stays 0, so a gliding text needs no extra
            // bitmaps.
            const float x = std::round(exact.x * placesPerPixel) / placesPerPixel;
            shape.shift = (x - std::floor(x)) * GlyphShape::Samples;
            pen = toLocal * Vec2{std::floor(x), std::round(exact.y)};
        }
        const AtlasImage& image = context.CacheBitmap(shape.Key(), [&] { return shape.Rasterise(font); });
        context.DrawImage(image, {pen + image.bounds.min * pixel, pen + image.bounds.max * pixel}, color);
    }
}
