#include "engine/graphics/ImageCache.h"

#include "engine/graphics/Rasteriser.h"

#include <limits>

namespace {

// Sizes of a raster, as multiples of the size at which it is shown.
/// A new one is this large or up to a step more: crisper between pixels, and ready for a zoom in.
constexpr float Headroom = 1.25f;
constexpr float SmallestAtRest = 0.98f;
/// Filtering skips pixels beyond this.
constexpr float LargestAtRest = 2.1f;
constexpr float SmallestInMotion = 0.6f;

constexpr float StepsPerDoubling = 8;
constexpr float MostPixels = 12e6f;
/// A raster this large serves a growing picture however large that gets: making the next one would drop frames.
constexpr float EnoughPixelsInMotion = 1e6f;

// Counted in drawn frames.
/// Long enough for a level that is torn down and built again to find its pictures.
constexpr std::uint64_t KeepReleased = 8;
constexpr std::uint64_t KeepOtherSizes = 600;
constexpr std::uint64_t KeepBitmaps = 3600;
constexpr std::uint64_t BitmapSweepPeriod = 256;

} // namespace

void ImageCache::BeginFrame() {
    ++_frame;
    for (auto at = _pictures.begin(); at != _pictures.end();) {
        Entry& entry = at->second;
        if (!entry.picture.expired())
            entry.lastHeld = _frame;
        DropStaleRasters(entry);
        at = _frame - entry.lastHeld > KeepReleased ? _pictures.erase(at) : std::next(at);
    }
    if (_frame % BitmapSweepPeriod == 0) {
        std::erase_if(_bitmaps, [&](const auto& item) {
            const bool stale = _frame - item.second.lastUse > KeepBitmaps;
            if (stale)
                _atlas.Remove(item.second.image);
            return stale;
        });
    }
}

AtlasImage ImageCache::ImageOf(const Picture& picture, float scale, std::uint64_t sceneFrame) {
    Entry& entry = EntryOf(picture);
    if (entry.bounds.IsEmpty())
        return {};
    entry.NoteDrawn(sceneFrame);
    scale = std::min(scale, entry.largestScale);
    Raster* raster = entry.Nearest(scale, SmallestAtRest, LargestAtRest);
    if (!raster)
        raster = entry.StandIn(scale);
    if (!raster)
        raster = &AddRaster(entry, picture, scale);
    raster->lastUse = _frame;
    return raster->image;
}

const AtlasImage& ImageCache::ImageOf(std::uint64_t key, const std::function<PlacedBitmap()>& make) {
    const auto [cached, isNew] = _bitmaps.try_emplace(key);
    CachedImage& bitmap = cached->second;
    bitmap.lastUse = _frame;
    if (isNew)
        bitmap.image = _atlas.Add(make());
    return bitmap.image;
}

ImageCache::Entry& ImageCache::EntryOf(const Picture& picture) {
    const auto [known, isNew] = _pictures.try_emplace(picture.Key());
    Entry& entry = known->second;
    if (entry.picture.expired()) {
        entry.picture = picture.Lifetime();
        entry.lastHeld = _frame;
    }
    if (isNew) {
        // If this throws, the bounds stay empty: a broken picture is reported once, and from then on draws nothing.
        entry.bounds = MeasurePicture(picture);
        const Vec2 size = entry.bounds.Size();
        const auto longestSide = static_cast<float>(_largestTexture - 2 * Atlas::Border - 1);
        entry.largestScale = std::min(longestSide / std::max(size.x, size.y), std::sqrt(MostPixels / size.x / size.y));
    }
    return entry;
}

ImageCache::Raster& ImageCache::AddRaster(Entry& entry, const Picture& picture, float scale) {
    const float step = std::ceil(std::log2(scale * Headroom) * StepsPerDoubling);
    Raster raster;
    raster.scale = std::min(std::exp2(step / StepsPerDoubling), entry.largestScale);
    try {
        raster.image = _atlas.Add(RasterisePicture(picture, entry.bounds, raster.scale));
    } catch (...) {
        entry.bounds = {};
        throw;
    }
    ++_rasterisations;
    return entry.rasters.emplace_back(raster);
}

void ImageCache::DropStaleRasters(Entry& entry) {
    const bool released = _frame - entry.lastHeld > KeepReleased;
    // Ages count from the picture's last use, so one that is held but not shown keeps the sizes it was last shown at.
    std::uint64_t lastUse = 0;
    for (const Raster& raster : entry.rasters)
        lastUse = std::max(lastUse, raster.lastUse);
    std::erase_if(entry.rasters, [&](const Raster& raster) {
        const bool stale = released || lastUse - raster.lastUse > KeepOtherSizes;
        if (stale)
            _atlas.Remove(raster.image);
        return stale;
    });
}

void ImageCache::Entry::NoteDrawn(std::uint64_t frame) {
    if (frame == sceneFrame)
        return;
    drawnBefore = frame == sceneFrame + 1;
    sceneFrame = frame;
    missedBefore.swap(missed);
    missed.clear();
}

ImageCache::Raster* ImageCache::Entry::Nearest(float scale, float lowest, float highest) {
    const auto misfit = [ideal = scale * Headroom](const Raster& raster) {
        return std::max(raster.scale / ideal, ideal / raster.scale);
    };
    Raster* nearest = nullptr;
    for (Raster& raster : rasters)
        if (raster.scale >= scale * lowest && raster.scale <= scale * highest)
            if (!nearest || misfit(raster) < misfit(*nearest))
                nearest = &raster;
    return nearest;
}

ImageCache::Raster* ImageCache::Entry::StandIn(float scale) {
    const auto isSame = [&](float other) { return std::abs(other - scale) <= scale * 1e-4f; };
    if (!drawnBefore || std::ranges::any_of(missedBefore, isSame))
        return nullptr;
    if (std::ranges::none_of(missed, isSame))
        missed.push_back(scale);
    const float enough = std::sqrt(EnoughPixelsInMotion / bounds.Size().x / bounds.Size().y);
    return Nearest(scale, std::min(SmallestInMotion, enough / scale), std::numeric_limits<float>::infinity());
}
