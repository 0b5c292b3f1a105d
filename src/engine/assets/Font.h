#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

/// How much of each pixel a letter covers, from 0 to 255, row by row from the top.
struct GlyphMask {
    int width = 0;
    int height = 0;
    /// Where the pen stands on the baseline, from the top left corner.
    int penX = 0;
    int penY = 0;
    std::vector<std::uint8_t> coverage;

    /// 0 outside the mask.
    int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x]; }
};

/// The game's typeface. Its measures are in ems, the same at every size, and need no renderer.
class Font {
public:
    /// Opens the font file that the build found. Throws `AssetError` when it is gone.
    Font();
    ~Font();

    bool HasGlyph(char32_t code) const;
    float Advance(char32_t code);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);

    /// Unhinted, at an em of that many pixels. The last few are kept, as a letter, its outline and its places between
    /// pixels all start from the same mask.
    GlyphMask Rasterise(char32_t code, int pixelsPerEm);

private:
    struct Faces;
    struct RecentMask {
        std::uint64_t key = 0;
        GlyphMask mask;
    };

    GlyphMask RasteriseAnew(char32_t code, int pixelsPerEm);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    /// By a hash of the code and the size; enough for the letters of a label.
    std::array<RecentMask, 64> _recentMasks;
};
