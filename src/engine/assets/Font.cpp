#include "engine/assets/Font.h"

#include "engine/assets/AssetFolder.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace {

/// The library measures in whole pixels, so measuring is done at a size where those are fine enough.
constexpr int MeasuringSize = 2048;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The library counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    ~LibraryUse() { TTF_Quit(); }
};

Face Open() {
    Face face(TTF_OpenFont(FONT_FILE, MeasuringSize), TTF_CloseFont);
    if (!face)
        throw AssetError(FONT_FILE, TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

} // namespace

struct Font::Faces {
    LibraryUse library;
    Face measuring = Open();
    Face drawing = Open();
    int drawingSize = MeasuringSize;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
    return TTF_GlyphIsProvided32(_faces->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_faces->measuring.get(), left, right)) / MeasuringSize;
    return entry->second;
}

GlyphMask Font::Rasterise(char32_t code, int pixelsPerEm) {
    // Never 0, which marks a free slot.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint32_t>(pixelsPerEm) | 1ull << 63;
    // Multiplicative hashing: the top 6 bits pick one of the 64 slots.
    const auto mixed =
        static_cast<std::uint32_t>((code + static_cast<std::uint32_t>(pixelsPerEm) * 65537u) * 2654435761u);
    RecentMask& recent = _recentMasks[mixed >> 26];
    if (recent.key != key)
        recent = {key, RasteriseAnew(code, pixelsPerEm)};
    return recent.mask;
}

GlyphMask Font::RasteriseAnew(char32_t code, int pixelsPerEm) {
    TTF_Font* face = _faces->drawing.get();
    if (std::exchange(_faces->drawingSize, pixelsPerEm) != pixelsPerEm)
        TTF_SetFontSize(face, pixelsPerEm);

    // From black to white, the palette index of a shaded glyph is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface is a line of text, made larger where the ink reaches left of the pen or above the ascent.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    GlyphMask mask{surface->w, surface->h, std::max(-left, 0), std::max(TTF_FontAscent(face), top)};
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}
