#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Replaces one colour of a picture by another. Both are written 0xRRGGBB.
struct ColorSwap {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
};

/// Swaps that are made together, so the result of one is never swapped again.
using Palette = std::vector<ColorSwap>;

/// Applies the palette to every `#rrggbb` of SVG text.
std::string Recolored(std::string markup, const Palette& palette);

/// Reads "#ffcf9e:#a8d98a #eda873:#7fb565"; none when the text is anything else.
std::optional<Palette> ParsePalette(std::string_view text);
