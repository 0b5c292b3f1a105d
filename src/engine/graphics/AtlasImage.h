#pragma once

#include "engine/graphics/Bitmap.h"

/// A bitmap on its way into the atlas.
struct PlacedBitmap {
    Bitmap bitmap;
    /// What the bitmap covers, with y up, in any space that its maker likes: around the pen for a glyph.
    Rect bounds;
};

/// Where a bitmap lies in the atlas.
struct AtlasImage {
    static constexpr int NoPage = -1;

    /// `NoPage` for a bitmap without pixels, which draws nothing.
    int page = NoPage;
    /// On the page, with the border that keeps the neighbours from bleeding in.
    PixelRect slot;
    /// Texture coordinates: `min` is the top left corner.
    Rect uv;
    /// As it was given with the bitmap.
    Rect bounds;
};
