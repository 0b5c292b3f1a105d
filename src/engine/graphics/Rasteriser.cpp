#include "engine/graphics/Rasteriser.h"

#include "engine/assets/AssetFolder.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <functional>
#include <future>

namespace {

/// The longer side of the rough raster in which a piece is looked for.
constexpr float ProbePixels = 160;

/// A picture of more pixels than this is cut into bands, each for a thread of its own.
constexpr int PixelsPerBand = 60'000;
constexpr unsigned MostBands = 8;

/// The image library may draw on several threads at once: its SVG loader keeps no state between calls. What its
/// surfaces share is SDL's record of their pixel format, RGBA32, one for all surfaces of a format, counted and guarded
/// by a spin lock of SDL's own. The thread checker cannot see into that lock, and so took the record's making on one
/// thread and its use or freeing on another for races. Held from before the first band to the end, the record is made
/// once, under the guard of a static, which the checker does see, and is never freed.
void HoldPixelFormat() {
    static const SDL_PixelFormat* const held = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    static_cast<void>(held);
}

/// Draws rows of a bitmap, from SVG elements that count in its pixels. False when they cannot be read.
bool RenderBand(const std::string& elements, int top, int rows, Bitmap& bitmap) {
    HoldPixelFormat();
    const std::string document = fmt::format(R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                                             R"svg(<g transform="translate(0 {2})">{3}</g></svg>)svg",
                                             bitmap.width, rows, -top, elements);
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface && surface->w >= bitmap.width && surface->h >= rows &&
           SDL_ConvertPixels(bitmap.width, rows, surface->format->format, surface->pixels, surface->pitch,
                             SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, top), bitmap.width * sizeof(Pixel)) == 0;
}

/// Stretches `area` over a whole number of pixels, so that art which fills its box has no soft edge.
Bitmap Render(const Picture& picture, const Rect& area, float scale, Bands bands) {
    const Vec2 size = glm::max(glm::ceil(area.Size() * scale), 1.0f);
    const Vec2 stretch = size / area.Size();
    const std::string elements = fmt::format(R"svg(<g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g>)svg",
                                             stretch.x, stretch.y, -area.min.x, area.max.y, picture.Markup());

    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    const int threads =
        bands == Bands::Many ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MostBands)) : 1;
    const int bandCount = std::clamp(bitmap.width * bitmap.height / PixelsPerBand, 1, threads);
    const int rows = (bitmap.height + bandCount - 1) / bandCount;
    std::vector<std::future<bool>> results;
    for (int top = 0; top < bitmap.height; top += rows)
        results.push_back(std::async(top == 0 ? std::launch::deferred : std::launch::async, RenderBand,
                                     std::cref(elements), top, std::min(rows, bitmap.height - top), std::ref(bitmap)));
    for (std::future<bool>& result : results)
        if (!result.get())
            throw AssetError(picture.Address(), "cannot be rasterised");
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
    const Bitmap probe = Render(picture, area, ProbePixels / (longer * 2.5f), Bands::One);
    const PixelRect ink = probe.InkBounds();
    return ink.IsEmpty() ? picture.ViewBox() : Covered(ink.ToRect().Grown(Vec2{2}), probe, area);
}

PlacedBitmap RasterisePicture(const Picture& picture, const Rect& area, float scale, Bands bands) {
    Bitmap bitmap = Render(picture, area, scale, bands);
    const PixelRect ink = bitmap.InkBounds();
    if (ink.IsEmpty())
        return {};
    const Rect whole = PixelRect{0, 0, bitmap.width, bitmap.height}.ToRect();
    const Rect kept = ink.ToRect().Grown(Vec2{1}).Intersection(whole);
    const Rect bounds = Covered(kept, bitmap, area);
    return {kept == whole ? std::move(bitmap) : bitmap.Cropped(PixelRect::Nearest(kept)), bounds};
}
