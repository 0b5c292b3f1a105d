#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/text/TextLayout.h"

#include <map>

class Assets;
class DrawContext;

/// Draws one text, frame after frame: all outlines, then all letters, then the sprites.
///
/// A text at rest is rasterised at the size shown and set on the pixel grid. One that moves glides between pixels,
/// and one that grows or shrinks makes do with a few fixed sizes.
/// When a resized window makes every text change size at once, texts take turns to rasterise theirs anew, and
/// stretch their old letters until then, however far the window grew or shrank.
class TextPainter {
public:
    /// The layout's origin is the context's. `frame` is the scene's frame number.
    void Draw(DrawContext& context, Assets& assets, const TextLayout& layout, const TextStyle& style,
              std::uint64_t frame);

private:
    /// Chooses `_rasterSize`, and tells whether the text can be set on the pixel grid.
    bool Follow(const DrawContext& context, float em, std::uint64_t frame);
    void DrawLetters(DrawContext& context, Font& font, const TextLayout& layout, float outlineWidth, Color color,
                     bool onGrid) const;

    std::map<std::string, Picture> _icons;
    /// The em of the glyph bitmaps in pixels; 0 until first drawn.
    float _rasterSize = 0;
    Affine _lastTransform;
    std::uint64_t _lastFrame = 0;
};
