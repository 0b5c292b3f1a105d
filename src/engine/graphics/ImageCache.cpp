#include "engine/graphics/ImageCache.h"

#include "engine/assets/AssetFolder.h"
#include "engine/base/Workers.h"
#include "engine/graphics/Rasteriser.h"

#include <chrono>
#include <limits>
#include <map>
#include <utility>

namespace {

// Sizes of a raster, as multiples of the size at which it is shown.
/// A new one is this large or up to a step more: crisper between pixels, and ready for a zoom in.
constexpr float Headroom = 1.25f;
constexpr float HeadroomWhenLarge = 1.1f;
constexpr float SmallestAtRest = 0.98f;
/// Filtering skips pixels beyond this.
constexpr float LargestAtRest = 2.1f;
constexpr float SmallestInMotion = 0.6f;
constexpr float SmallestWhileWaiting = 0.4f;
constexpr float AnySize = std::numeric_limits<float>::infinity();

constexpr float StepsPerDoubling = 8;
constexpr float MostPixels = 12e6f;
/// Enough for a scenery. A picture that is shown larger still is mostly off the screen.
constexpr float MostScreens = 3;
/// Beyond this a raster has little headroom, and a picture that is still growing gets no larger one.
constexpr float LargePixels = 1e6f;
/// A few milliseconds of work, which a frame can do itself.
constexpr float QuickPixels = 50'000;
constexpr float DraftPixels = 20'000;

// Counted in drawn frames.
/// Long enough for a level that is torn down and built again to find its pictures.
constexpr std::uint64_t KeepReleased = 8;
// For what is held but not shown.
constexpr std::uint64_t KeepOnOwnPage = 4;
/// Until the first shared page overflows, there is nothing to gain by dropping from it.
constexpr std::uint64_t KeepWhenCrowded = 600;
/// What has not been shown for a second is let go from a retiring page, rather than moved.
constexpr std::uint64_t KeepWhenRetiring = 60;
constexpr std::uint64_t BitmapSweepPeriod = 64;
/// Longer than a round of everything kept ready takes.
constexpr std::uint64_t KeepReadied = 240;

/// What a frame may spend on readying what is hidden, on its own thread.
constexpr double MostReadyingSeconds = 0.002;
/// What a frame may spend on bitmaps, beyond those it needs, on its own thread.
constexpr double MostRemakingSeconds = 0.003;

/// Shelves leave gaps: a page retires only when the others have room for twice what would move.
constexpr std::int64_t RoomForMoving = 2;

bool Holds(const std::vector<float>& scales, float scale) {
    return std::ranges::any_of(scales, [scale](float other) { return std::abs(other - scale) <= scale * 1e-4f; });
}

Atlas::Bordered Rasterise(const Picture& picture, const Rect& bounds, float scale, Bands bands) {
    return Atlas::Bordered(RasterisePicture(picture, bounds, scale, bands));
}

} // namespace

void ImageCache::BeginFrame() {
    ++_frame;
    _readyingSpent = 0;
    _bitmapsSpent = 0;
    for (const AtlasImage& image : std::exchange(_movedAway, {}))
        _atlas.Remove(image);
    // Once the first page has overflowed, what is not shown for a while goes from every page, also when the added
    // pages have been given back: else the first page fills up with it, and soon overflows again.
    _isCrowded = _isCrowded || _atlas.SharedPages() > 1;
    for (auto at = _pictures.begin(); at != _pictures.end();) {
        Entry& entry = at->second;
        if (!entry.picture.expired())
            entry.lastHeld = _frame;
        if (!entry.orders.empty())
            CollectOrders(entry);
        NoteUploads(entry);
        DropStaleRasters(entry);
        at = _frame - entry.lastHeld > KeepReleased ? _pictures.erase(at) : std::next(at);
    }
    if (_frame % BitmapSweepPeriod == 0) {
        std::erase_if(_bitmaps, [&](const auto& item) {
            const bool stale = IsStale(item.second);
            if (stale)
                _atlas.Remove(item.second.image);
            return stale;
        });
        RetireAPage();
    }
}

AtlasImage ImageCache::ImageOf(const Picture& picture, float scale, std::uint64_t sceneFrame) {
    Entry& entry = EntryOf(picture);
    if (entry.bounds.IsEmpty())
        return {};
    entry.NoteDrawn(sceneFrame);
    // What has to be shown enlarged anyway is not worth a second large raster.
    const float smallest = scale > LargestScale(entry) ? SmallestInMotion : SmallestAtRest;
    scale = std::min(scale, LargestScale(entry));
    Raster* raster = entry.Nearest(scale, smallest, LargestAtRest);
    if (raster && _atlas.IsRetiring(raster->image))
        raster = &MoveOffRetiringPage(entry, picture, *raster);
    if (!raster)
        raster = entry.StandIn(scale);
    if (!raster)
        raster = _workers ? &BestWithoutWaiting(entry, picture, scale)
                          : &RasteriseNow(entry, picture, RasterScale(entry, scale));
    raster->lastUse = _frame;
    return raster->image;
}

void ImageCache::Prepare(const Picture& picture, float scale) {
    Entry& entry = EntryOf(picture);
    if (entry.bounds.IsEmpty())
        return;
    scale = std::min(scale, LargestScale(entry));
    entry.preparedScale = scale;
    if (Raster* raster = entry.Nearest(scale, SmallestAtRest, LargestAtRest, true)) {
        raster->lastUse = _frame;
        if (_atlas.IsRetiring(raster->image))
            MoveOffRetiringPage(entry, picture, *raster);
    } else if (_workers)
        PlaceOrder(entry, picture, RasterScale(entry, scale));
    else
        RasteriseNow(entry, picture, RasterScale(entry, scale));
}

void ImageCache::PrepareDraft(const Picture& picture) {
    if (!_workers)
        return;
    Entry& entry = EntryOf(picture);
    if (entry.bounds.IsEmpty())
        return;
    entry.keepsDraft = true;
    const float draft = entry.DraftScale();
    if (std::ranges::count(entry.rasters, draft, &Raster::scale) == 0)
        PlaceOrder(entry, picture, draft);
}

void ImageCache::Ready(const Picture& picture, float scale) {
    const auto known = _pictures.find(picture.Key());
    if (known == _pictures.end() && (!_workers || !HasTimeToReady()))
        return;
    Entry* entry = known != _pictures.end() ? &known->second : nullptr;
    if (!entry)
        SpendTimeReadying([&] { entry = &EntryOf(picture); });
    if (entry->bounds.IsEmpty())
        return;
    scale = std::min(scale, LargestScale(*entry));
    if (Raster* raster = entry->Nearest(scale, SmallestAtRest, LargestAtRest, true)) {
        raster->readyUntil = _frame + KeepReadied;
        if (_workers && _atlas.IsRetiring(raster->image))
            MoveOffRetiringPage(*entry, picture, *raster);
    } else if (_workers && entry->orders.empty())
        PlaceOrder(*entry, picture, RasterScale(*entry, scale), true);
}

void ImageCache::ReadyBitmap(std::uint64_t key, const std::function<PlacedBitmap()>& make) {
    const auto known = _bitmaps.find(key);
    if (known == _bitmaps.end()) {
        if (_workers && HasTimeToReady())
            SpendTimeReadying([&] { ImageOf(key, make); });
        return;
    }
    CachedImage& bitmap = known->second;
    bitmap.readyUntil = _frame + KeepReadied;
    if (_workers && HasTimeToReady() && _atlas.IsRetiring(bitmap.image))
        SpendTimeReadying([&] { MoveBitmap(bitmap, make); });
}

void ImageCache::KeepBitmap(std::uint64_t key) {
    if (const auto known = _bitmaps.find(key); known != _bitmaps.end())
        known->second.readyUntil = _frame + KeepReadied;
}

const AtlasImage& ImageCache::ImageOf(std::uint64_t key, const std::function<PlacedBitmap()>& make) {
    const auto [cached, isNew] = _bitmaps.try_emplace(key);
    CachedImage& bitmap = cached->second;
    bitmap.lastUse = _frame;
    if (isNew)
        MakeBitmap(bitmap, make);
    else if (_atlas.IsRetiring(bitmap.image) && HasTimeToRemake())
        MoveBitmap(bitmap, make);
    return bitmap.image;
}

void ImageCache::MakeBitmap(CachedImage& bitmap, const std::function<PlacedBitmap()>& make) {
    const auto start = std::chrono::steady_clock::now();
    bitmap.image = _atlas.Add(Atlas::Bordered(make()));
    _bitmapsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++_bitmapsMade;
}

void ImageCache::MoveBitmap(CachedImage& bitmap, const std::function<PlacedBitmap()>& make) {
    const AtlasImage old = bitmap.image;
    MakeBitmap(bitmap, make);
    _movedAway.push_back(old);
}

ImageCache::Raster& ImageCache::MoveOffRetiringPage(Entry& entry, const Picture& picture, Raster& raster) {
    if (_workers) {
        // What arrives takes its place.
        if (entry.orders.empty())
            PlaceOrder(entry, picture, raster.scale, _frame <= raster.readyUntil);
        return raster;
    }
    const float scale = raster.scale;
    _movedAway.push_back(raster.image);
    entry.rasters.erase(entry.rasters.begin() + (&raster - entry.rasters.data()));
    return RasteriseNow(entry, picture, scale);
}

void ImageCache::RetireAPage() {
    if (_atlas.RetiringPage() != AtlasImage::NoPage || _frame < _nextRetirement)
        return;
    // A page that the atlas took back, as the others had no room after all, is followed by none for a while.
    if (_atlas.Pages().contains(std::exchange(_retired, AtlasImage::NoPage))) {
        _nextRetirement = _frame + KeepWhenCrowded;
        return;
    }
    // By page, the pixels that would have to move.
    std::map<int, std::int64_t> moving;
    for (const auto& [id, page] : _atlas.Pages())
        if (id != Atlas::FirstPage && page.packer)
            moving[id] = 0;
    if (moving.empty())
        return;
    const auto count = [&](const CachedImage& cached, bool kept) {
        if (const auto page = moving.find(cached.image.page); page != moving.end() && (kept || IsInUse(cached)))
            page->second += static_cast<std::int64_t>(cached.image.slot.width) * cached.image.slot.height;
    };
    for (const auto& [key, bitmap] : _bitmaps)
        count(bitmap, false);
    for (auto& [key, entry] : _pictures) {
        // A prepared raster moves too, when it is next prepared or drawn.
        const float prepared = entry.PreparedRasterScale();
        for (Raster& raster : entry.rasters)
            count(raster, raster.scale == prepared);
    }
    const auto& [page, pixels] = *std::ranges::min_element(moving, {}, [](const auto& page) { return page.second; });
    if (pixels * RoomForMoving <= _atlas.FreeSharedPixels(page)) {
        _atlas.Retire(page);
        _retired = page;
    }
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
        entry.largestScale = std::min(longestSide / std::max(size.x, size.y), entry.ScaleFor(MostPixels));
    }
    return entry;
}

ImageCache::Raster& ImageCache::BestWithoutWaiting(Entry& entry, const Picture& picture, float scale) {
    const float wanted = RasterScale(entry, scale), draft = entry.DraftScale();
    Raster* other = entry.Nearest(scale, std::min(SmallestWhileWaiting, draft / 2 / scale), AnySize);
    if (!other && wanted <= entry.ScaleFor(QuickPixels))
        return RasteriseNow(entry, picture, wanted);
    // One at a time, or a growing picture would order every size that it passes.
    if (entry.orders.empty())
        PlaceOrder(entry, picture, wanted);
    return other ? *other : RasteriseNow(entry, picture, draft);
}

ImageCache::Raster& ImageCache::RasteriseNow(Entry& entry, const Picture& picture, float rasterScale) {
    try {
        return AddRaster(entry, rasterScale, Rasterise(picture, entry.bounds, rasterScale, Bands::Many));
    } catch (...) {
        entry.bounds = {};
        throw;
    }
}

void ImageCache::PlaceOrder(Entry& entry, const Picture& picture, float rasterScale, bool readying) {
    // A raster on its way to the texture is as good as ordered.
    if (std::ranges::count(entry.orders, rasterScale, &Order::scale) == 0 &&
        std::ranges::none_of(entry.rasters, &Raster::isUploading))
        entry.orders.push_back({rasterScale,
                                _workers->Run(std::bind(Rasterise, picture, entry.bounds, rasterScale, Bands::One)),
                                readying});
}

void ImageCache::CollectOrders(Entry& entry) {
    std::erase_if(entry.orders, [&](Order& order) {
        if (order.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        try {
            Atlas::Bordered bitmap = order.bitmap.get();
            // Until the next turn of readying finds it.
            std::uint64_t readyUntil = order.isReadying ? _frame + KeepReadied : 0;
            // One of the same scale on the retiring page is replaced.
            const auto same = std::ranges::find(entry.rasters, order.scale, &Raster::scale);
            if (same != entry.rasters.end() && _atlas.IsRetiring(same->image)) {
                readyUntil = std::max(readyUntil, same->readyUntil);
                _atlas.Remove(same->image);
                entry.rasters.erase(same);
            }
            if (std::ranges::count(entry.rasters, order.scale, &Raster::scale) == 0) {
                Raster& raster = AddRaster(entry, order.scale, std::move(bitmap));
                raster.readyUntil = readyUntil;
                // The texture of a page of its own takes the driver a few milliseconds of this frame's thread, so
                // letters that can wait, and readying, wait for the next frame.
                if (_atlas.HasOwnPage(raster.image))
                    _bitmapsSpent = MostRemakingSeconds;
            }
        } catch (const AssetError&) {
            // The picture's first draw fails in the same way, and reports it.
        }
        return true;
    });
}

ImageCache::Raster& ImageCache::AddRaster(Entry& entry, float rasterScale, Atlas::Bordered bitmap) {
    ++_rasterisations;
    return entry.rasters.emplace_back(Raster{{_atlas.Add(std::move(bitmap)), _frame}, rasterScale});
}

void ImageCache::NoteUploads(Entry& entry) {
    for (Raster& raster : entry.rasters) {
        raster.isUploading = _pacesUploads && _atlas.HasOwnPage(raster.image) && !_atlas.IsUploaded(raster.image);
        // It is as good as shown, and must not be dropped before it can be.
        if (raster.isUploading)
            raster.lastUse = _frame;
    }
}

bool ImageCache::IsInUse(const CachedImage& cached) const {
    return _frame <= cached.readyUntil || _frame - cached.lastUse <= KeepWhenRetiring;
}

bool ImageCache::IsStale(const CachedImage& cached) const {
    if (_atlas.IsRetiring(cached.image))
        return !IsInUse(cached);
    if (_frame <= cached.readyUntil)
        return false;
    const std::uint64_t unused = _frame - cached.lastUse;
    return (_isCrowded && unused > KeepWhenCrowded) || (unused > KeepOnOwnPage && _atlas.HasOwnPage(cached.image));
}

void ImageCache::DropStaleRasters(Entry& entry) {
    const bool released = _frame - entry.lastHeld > KeepReleased;
    const float prepared = entry.PreparedRasterScale();
    std::erase_if(entry.rasters, [&](const Raster& raster) {
        const bool kept = raster.scale == prepared || (entry.keepsDraft && raster.scale == entry.DraftScale());
        const bool stale = released || (!kept && IsStale(raster));
        if (stale)
            _atlas.Remove(raster.image);
        return stale;
    });
}

bool ImageCache::HasTimeToRemake() const {
    // Without workers every frame is final.
    return !_workers || _bitmapsSpent < MostRemakingSeconds;
}

bool ImageCache::HasTimeToReady() const {
    // What is on show comes first: a frame that has made its share of letters readies nothing more.
    return _readyingSpent < MostReadyingSeconds && _bitmapsSpent < MostRemakingSeconds;
}

void ImageCache::SpendTimeReadying(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    _readyingSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

float ImageCache::LargestScale(const Entry& entry) const {
    return std::min(entry.largestScale, entry.ScaleFor(std::max(LargePixels, _screenPixels * MostScreens)));
}

float ImageCache::RasterScale(const Entry& entry, float scale) const {
    const float step = std::ceil(std::log2(scale * Headroom) * StepsPerDoubling);
    const float whenLarge = entry.IsInMotion(scale) ? 0 : scale * HeadroomWhenLarge;
    return std::min(
        {std::exp2(step / StepsPerDoubling), std::max(entry.ScaleFor(LargePixels), whenLarge), LargestScale(entry)});
}

float ImageCache::Entry::DraftScale() const {
    return ScaleFor(DraftPixels);
}

void ImageCache::Entry::NoteDrawn(std::uint64_t frame) {
    if (frame == sceneFrame)
        return;
    drawnBefore = sceneFrame && frame == *sceneFrame + 1;
    sceneFrame = frame;
    missedBefore.swap(missed);
    missed.clear();
}

ImageCache::Raster* ImageCache::Entry::Nearest(float scale, float lowest, float highest, bool uploading) {
    const auto misfit = [ideal = scale * Headroom](const Raster& raster) {
        return std::max(raster.scale / ideal, ideal / raster.scale);
    };
    Raster* nearest = nullptr;
    for (Raster& raster : rasters)
        if ((uploading || !raster.isUploading) && raster.scale >= scale * lowest && raster.scale <= scale * highest)
            if (!nearest || misfit(raster) < misfit(*nearest))
                nearest = &raster;
    return nearest;
}

float ImageCache::Entry::PreparedRasterScale() {
    const Raster* prepared = preparedScale ? Nearest(*preparedScale, SmallestAtRest, LargestAtRest, true) : nullptr;
    return prepared ? prepared->scale : 0;
}

bool ImageCache::Entry::IsInMotion(float scale) const {
    return drawnBefore && !Holds(missedBefore, scale);
}

ImageCache::Raster* ImageCache::Entry::StandIn(float scale) {
    if (!Holds(missed, scale))
        missed.push_back(scale);
    if (!IsInMotion(scale))
        return nullptr;
    return Nearest(scale, SmallestInMotion * std::min(1.0f, ScaleFor(LargePixels) / scale), AnySize);
}
