#pragma once

// Turns pictures into pixels. Areas and bounds are in SVG units with y up. Both functions throw for a broken picture.

#include "engine/assets/Picture.h"
#include "engine/graphics/AtlasImage.h"

/// A box around all that the picture draws.
Rect MeasurePicture(const Picture& picture);

/// How many threads may draw one large picture at once.
enum class Bands {
    /// Those of the whole machine, for a frame that waits for it.
    Many,
    /// The calling thread alone, for work in the background that must leave the other cores to the frame.
    One,
};

/// An area of the picture at no less than `scale` pixels per SVG unit, trimmed to its ink and one pixel around that.
PlacedBitmap RasterisePicture(const Picture& picture, const Rect& area, float scale, Bands bands = Bands::Many);
