#pragma once

#include "engine/base/Math.h"

/// How the canvas lies in a window. It is 750 units wide and as tall as the window's shape makes it, within limits;
/// other shapes get bars. Pixels count from the top left, canvas units from the middle with y up.
class Viewport {
public:
    static constexpr float CanvasWidth = 750;
    static constexpr float ShortestCanvas = 1000;
    static constexpr float TallestCanvas = 1750;
    /// The shape that the game is designed for.
    static constexpr glm::ivec2 Reference{750, 1334};

    explicit Viewport(glm::ivec2 windowPixels) {
        const Vec2 window = glm::max(windowPixels, 1);
        _canvas = {CanvasWidth, std::clamp(CanvasWidth * window.y / window.x, ShortestCanvas, TallestCanvas)};
        const Vec2 size = glm::max(glm::round(_canvas * std::min(window.x / _canvas.x, window.y / _canvas.y)), 1.0f);
        const Vec2 corner = glm::floor((window - size) / 2.0f);
        _pixels = {corner, corner + size};
    }

    Vec2 CanvasSize() const { return _canvas; }
    /// The window without its bars.
    const Rect& Pixels() const { return _pixels; }

    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - _pixels.Center()) / PixelsPerUnit(); }
    Vec2 ToPixels(Vec2 point) const { return _pixels.Center() + point * PixelsPerUnit(); }
    Rect ToPixels(const Rect& rect) const {
        return Rect::Around(ToPixels(rect.Center()), rect.Size() * glm::abs(PixelsPerUnit()));
    }

private:
    Vec2 PixelsPerUnit() const { return _pixels.Size() / _canvas * Vec2{1, -1}; }

    Vec2 _canvas;
    Rect _pixels;
};
