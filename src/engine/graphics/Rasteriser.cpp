#include "engine/graphics/Rasteriser.h"

#include "engine/assets/AssetFolder.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace {

/// The longer side of the rough raster in which a piece is looked for.
constexpr float ProbePixels = 320;

/// Stretches `area` over a whole number of pixels, so that art which fills its box has no soft edge.
Bitmap Render(const Picture& picture, const Rect& area, float scale) {
    const Vec2 size = glm::max(glm::ceil(area.Size() * scale), 1.0f);
    const Vec2 stretch = size / area.Size();
    const std::string document =
        fmt::format(R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                    R"svg(<g transform="scale({2:f} {3:f}) translate({4:f} {5:f})">{6}</g></svg>)svg",
                    size.x, size.y, stretch.x, stretch.y, -area.min.x, area.max.y, picture.Markup());

    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface)
        throw AssetError(picture.Address(), SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

/// What some pixels of a bitmap of `area` cover.
Rect Covered(const Rect& pixels, const Bitmap& bitmap, const Rect& area) {
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 topLeft = pixels.min / size;
    const Vec2 bottomRight = pixels.max / size;
    return {area.At({topLeft.x, 1 - bottomRight.y}), area.At({bottomRight.x, 1 - topLeft.y})};
}

} // namespace

Rect MeasurePicture(const Picture& picture) {
    if (picture.HasOwnBox())
        return picture.ViewBox();
    // A hidden piece, such as a muzzle flash, often lies outside a view box that is fitted to the rest pose.
    const float longer = std::max(picture.Size().x, picture.Size().y);
    const Rect area = picture.ViewBox().Grown(Vec2{longer * 0.75f});
    const Bitmap probe = Render(picture, area, ProbePixels / (longer * 2.5f));
    const PixelRect ink = probe.InkBounds();
    return ink.IsEmpty() ? picture.ViewBox() : Covered(ink.ToRect().Grown(Vec2{3}), probe, area);
}

PlacedBitmap RasterisePicture(const Picture& picture, const Rect& area, float scale) {
    Bitmap bitmap = Render(picture, area, scale);
    const PixelRect ink = bitmap.InkBounds();
    if (ink.IsEmpty())
        return {};
    const Rect whole = PixelRect{0, 0, bitmap.width, bitmap.height}.ToRect();
    const Rect kept = ink.ToRect().Grown(Vec2{1}).Intersection(whole);
    const Rect bounds = Covered(kept, bitmap, area);
    return {kept == whole ? std::move(bitmap) : bitmap.Cropped(PixelRect::Nearest(kept)), bounds};
}
