/*
 * Scans and reshapes pixels in memory, and saves them as PNG. `Cropped` makes a new bitmap, while
 * `BleedColors` changes this one in place; the atlas uses both, in that order, to put a border
 * around an image that is not opaque.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/base/Quoted.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

PixelRect Bitmap::InkBounds() const {
    // These start inside out, so a bitmap without ink ends with `left` not below `right` and
    // yields an empty box. `right` and `bottom` are exclusive: ink in columns 2 to 4 gives 2 and
    // 5, a width of 3.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && At(first, y).a == 0)
            ++first;
        while (first < end && At(end - 1, y).a == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, &Pixel::IsOpaque);
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.width, area.height);
    // Columns before `first` lie left of the bitmap and those from `end` on lie right of it. For a
    // width of 10 and an area 12 wide at x -1 they are 1 and 11, so one column is repeated on each
    // side. The bitmap must have at least one pixel.
    const int first = std::clamp(-area.x, 0, area.width);
    const int end = std::clamp(width - area.x, first, area.width);
    for (int y = 0; y < area.height; ++y) {
        const Pixel* from = &At(0, std::clamp(area.y + y, 0, height - 1));
        Pixel* to = &cropped.At(0, y);
        std::fill(to, to + first, from[0]);
        std::copy_n(from + std::clamp(area.x, 0, width), end - first, to + first);
        std::fill(to + end, to + area.width, from[width - 1]);
    }
    return cropped;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y) {
        const Pixel* rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, height - 1))};
        for (int x = 0; x < width; ++x) {
            if (rows[1][x].a != 0)
                continue;
            const Pixel* strongest = &rows[1][x];
            for (const Pixel* row : rows)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
                    if (row[column].a > strongest->a)
                        strongest = &row[column];
            // Alpha stays 0, so a pixel filled here never serves as the source for a later one,
            // and colour spreads by one pixel only. Without a visible neighbour a pixel keeps its
            // colour.
            At(x, y) = {strongest->r, strongest->g, strongest->b, 0};
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL wants pixels that it may write to, but saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // The surface only borrows the pixels, so freeing it leaves the bitmap intact. It comes before
    // the throw so that a failure does not leak it.
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error(
            fmt::format("Cannot write {}: {}", PlainOrQuoted(file.string()), Quoted(SDL_GetError())));
}
