#pragma once

#include "engine/graphics/AtlasImage.h"

class Font;

/// One bitmap of a letter, or of its outline. Lengths are in samples, so that they can be finer than a pixel.
struct GlyphShape {
    /// Along each side of a pixel.
    static constexpr int Samples = 4;

    char32_t code = 0;
    int size = 0;
    /// How far the shape reaches beyond the letter; 0 for the letter itself.
    int outline = 0;
    /// How far right of a pixel's edge the pen stands, less than `Samples`.
    int shift = 0;

    /// For `DrawContext::CacheBitmap`.
    std::uint64_t Key() const;
    /// White. Its bounds are in pixels, from the pixel corner that the pen is shifted from.
    PlacedBitmap Rasterise(Font& font) const;
};
