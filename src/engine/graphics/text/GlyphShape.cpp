#include "engine/graphics/text/GlyphShape.h"

#include "engine/assets/Font.h"

namespace {

constexpr int Samples = GlyphShape::Samples;
/// How much further an outline reaches downward, as a share of its width.
constexpr float Drop = 0.45f;
constexpr int HalfCovered = 128;

/// A mask laid over a bitmap: the bitmap's top left corner is at the sample (`left`, `top`).
struct Overlay {
    const GlyphMask& mask;
    int left;
    int top;
};

int PixelsFor(int samples) {
    return (samples + Samples - 1) / Samples;
}

void PaintLetter(Bitmap& bitmap, const Overlay& overlay) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int sum = 0;
            for (int i = 0; i < Samples * Samples; ++i)
                sum += overlay.mask.At(overlay.left + x * Samples + i % Samples, //
                                       overlay.top + y * Samples + i / Samples);
            bitmap.At(x, y).a = sum / (Samples * Samples);
        }
    }
}

/// For each row of pixels and each column of samples, how far up or down the ink is. Ink above counts as `drop` nearer.
std::vector<float> VerticalGaps(const Overlay& overlay, int rows, int drop) {
    const GlyphMask& mask = overlay.mask;
    constexpr float Far = 1e6f;
    std::vector<float> gaps(static_cast<std::size_t>(rows) * mask.width, Far);
    for (int column = 0; column < mask.width; ++column) {
        for (int end = 0; end < mask.height; ++end) {
            const int start = end;
            while (mask.At(column, end) >= HalfCovered)
                ++end;
            for (int y = 0; y < rows && end > start; ++y) {
                const int middle = overlay.top + y * Samples + Samples / 2;
                float& gap = gaps[y * mask.width + column];
                gap = std::min<float>(gap, std::max({start - middle, middle - end - drop, 0}));
            }
        }
    }
    return gaps;
}

/// Covers what lies within `radius` of the ink, which makes every corner round.
void PaintOutline(Bitmap& bitmap, const Overlay& overlay, int radius, int drop) {
    const int columns = overlay.mask.width;
    const std::vector<float> gaps = VerticalGaps(overlay, bitmap.height, drop);
    const int reach = radius + Samples;
    for (int y = 0; y < bitmap.height; ++y) {
        const float* row = gaps.data() + y * columns;
        for (int x = 0; x < bitmap.width; ++x) {
            const int middle = overlay.left + x * Samples + Samples / 2;
            float squared = reach * reach;
            // Outward to both sides, for as long as nearer ink is possible.
            for (int away = 0; away * away < squared; ++away) {
                for (const int column : {middle + away, middle - away - 1}) {
                    if (column >= 0 && column < columns)
                        squared = std::min(squared, away * away + row[column] * row[column]);
                }
            }
            bitmap.At(x, y).a = 255 * std::clamp((radius - std::sqrt(squared)) / Samples + 0.5f, 0.0f, 1.0f);
        }
    }
}

} // namespace

std::uint64_t GlyphShape::Key() const {
    return std::uint64_t{code} << 40 | std::uint64_t(size) << 24 | std::uint64_t(outline) << 8 | shift;
}

PlacedBitmap GlyphShape::Rasterise(Font& font) const {
    const GlyphMask mask = font.Rasterise(code, size);
    const int drop = std::lround(outline * Drop);
    const int margin = outline + 2 * Samples;
    const glm::ivec2 pen{PixelsFor(mask.penX + margin), PixelsFor(mask.penY + margin)};
    Bitmap bitmap(pen.x + PixelsFor(mask.width - mask.penX + shift + margin),
                  pen.y + PixelsFor(mask.height - mask.penY + drop + margin), {255, 255, 255, 0});

    const Overlay overlay{mask, mask.penX - shift - pen.x * Samples, mask.penY - pen.y * Samples};
    if (outline > 0)
        PaintOutline(bitmap, overlay, outline, drop);
    else
        PaintLetter(bitmap, overlay);

    const PixelRect ink = bitmap.InkBounds();
    if (ink.IsEmpty())
        return {};
    const PixelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    const Vec2 bottomLeft(kept.x - pen.x, pen.y - kept.y - kept.height);
    return {bitmap.Cropped(kept), {bottomLeft, bottomLeft + Vec2(kept.width, kept.height)}};
}
