#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <vector>

/// Red, green, blue and straight alpha, a byte each and in that order.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
        return {bytes.r, bytes.g, bytes.b, bytes.a};
    }

    bool IsOpaque() const { return a == 255; }
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, from the top left corner and with y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    static PixelRect Nearest(const Rect& rect) {
        const glm::ivec2 min(glm::round(rect.min)), max(glm::round(rect.max));
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Rect ToRect() const { return {Vec2(x, y), Vec2(x + width, y + height)}; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest box around all that is not fully transparent.
    PixelRect InkBounds() const;
    bool IsOpaque() const;
    /// Where the area reaches beyond the bitmap, the edge pixels are repeated.
    Bitmap Cropped(const PixelRect& area) const;
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering makes no dark fringe.
    void BleedColors();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
