#pragma once

#include "engine/assets/Picture.h"

class DrawContext;

/// Draws what lies within `shown` of a picture stretched over `target`, with `border` SVG units along each edge kept
/// in shape. An empty picture is a plain box.
void DrawSlices(DrawContext& context, const Picture& picture, float border, const Rect& target, const Rect& shown,
                Color color);
