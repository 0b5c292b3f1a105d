#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Atlas.h"

#include <functional>
#include <future>
#include <unordered_map>

class Workers;

/// Decides when a picture is rasterised and at what size, and when its place in the atlas is given back.
///
/// A picture at rest is never shown enlarged, unless it is several screens large. While its scale changes from frame to
/// frame, a raster of another size stands in, so a zoom costs one rasterisation at its end.
///
/// With workers, no frame waits for more than small pictures: the others are rasterised in the background, while
/// another size or a rough draft stands in. Without them every frame is final, as a screenshot needs it.
///
/// Pages that the atlas added when the first one overflowed, as for a window that was larger for a while, are given
/// back one by one once the others have room: what is still shown or kept ready moves off the retiring page, as much
/// as a frame has the time for, and what is not goes.
class ImageCache {
public:
    explicit ImageCache(int largestTexture) : _largestTexture(largestTexture), _atlas(largestTexture) {}

    /// They must outlive the cache.
    void UseWorkers(Workers& workers) { _workers = &workers; }
    /// For a renderer that takes the pixels of a large raster over several frames: until it has them all, the raster
    /// is not shown, and what stood in for it goes on doing so.
    void PaceUploads() { _pacesUploads = true; }

    /// No raster gets much larger than the screen.
    void SetScreenPixels(int count) { _screenPixels = static_cast<float>(count); }

    /// Drops what is no longer needed. Images handed out before are not good any more.
    void BeginFrame();

    /// The picture for showing at `scale` pixels per SVG unit. The image's bounds are in SVG units.
    AtlasImage ImageOf(const Picture& picture, float scale, std::uint64_t sceneFrame);
    const AtlasImage& ImageOf(std::uint64_t key, const std::function<PlacedBitmap()>& make);
    /// Readies the picture for that scale, and keeps that raster for as long as the picture is held.
    void Prepare(const Picture& picture, float scale);
    /// Has a worker make the rough draft that stands in for a large picture while its first raster is made, and
    /// keeps the draft for as long as the picture is held: it has a few thousand pixels, however large the picture is
    /// shown. Its first frame then makes nothing on this thread. Nothing without workers, whose frames are final.
    void PrepareDraft(const Picture& picture);
    /// For a picture that is hidden but may be shown soon: has a worker rasterise it for that scale, and keeps what it
    /// has for a while. With no workers, or when this frame has spent its time for readying, it does only the latter.
    void Ready(const Picture& picture, float scale);
    /// The same for a bitmap of `ImageOf(key, make)`, which is made on this thread if the frame still has the time.
    void ReadyBitmap(std::uint64_t key, const std::function<PlacedBitmap()>& make);
    /// Keeps such a bitmap a while, if it is there.
    void KeepBitmap(std::uint64_t key);
    /// Whether this frame's thread still has time to make bitmaps that would only replace others it could stretch,
    /// as when the window is resized and every letter changes size at once. Always, without workers; never in a
    /// frame that takes a large raster from them, whose texture is made then.
    bool HasTimeToRemake() const;
    /// What the picture covers, in SVG units.
    const Rect& BoundsOf(const Picture& picture) { return EntryOf(picture).bounds; }

    Atlas& GetAtlas() { return _atlas; }
    const Atlas& GetAtlas() const { return _atlas; }
    /// How often a picture was rasterised so far.
    int Rasterisations() const { return _rasterisations; }
    /// How many bitmaps were made so far.
    int BitmapsMade() const { return _bitmapsMade; }

private:
    struct CachedImage {
        AtlasImage image;
        std::uint64_t lastUse = 0;
        /// Until this frame it is kept as if shown.
        std::uint64_t readyUntil = 0;
    };

    struct Raster : CachedImage {
        float scale = 0;
        /// Not all its pixels are on the texture yet.
        bool isUploading = false;
    };

    /// A raster that a worker is making.
    struct Order {
        float scale = 0;
        std::future<Atlas::Bordered> bitmap;
        /// For a picture that is hidden, whose raster must then be kept until it is readied again.
        bool isReadying = false;
    };

    struct Entry {
        std::weak_ptr<const void> picture;
        /// When a handle to the picture was last seen alive.
        std::uint64_t lastHeld = 0;
        Rect bounds;
        float largestScale = 0;
        std::vector<Raster> rasters;
        std::vector<Order> orders;
        /// The scale of the last `Prepare`, whose raster stays for as long as the picture is held. Rasters of other
        /// scales, as for a window that was larger for a while, go as those of any other picture do.
        std::optional<float> preparedScale;
        /// Its draft is kept, whether it is shown or not.
        bool keepsDraft = false;
        /// The scene's frame in which it was last drawn, and whether it was drawn in the one before.
        std::optional<std::uint64_t> sceneFrame;
        bool drawnBefore = false;
        /// The scales that no raster suited in those two frames.
        std::vector<float> missed, missedBefore;

        void NoteDrawn(std::uint64_t frame);
        /// The scale at which a raster has this many pixels.
        float ScaleFor(float pixels) const { return std::sqrt(pixels / bounds.Size().x / bounds.Size().y); }
        float DraftScale() const;
        /// Of those that can be shown, or with `uploading` also of those still on their way to the texture.
        Raster* Nearest(float scale, float lowest, float highest, bool uploading = false);
        /// Of the raster that `preparedScale` keeps; 0 when there is none.
        float PreparedRasterScale();
        bool IsInMotion(float scale) const;
        Raster* StandIn(float scale);
    };

    Entry& EntryOf(const Picture& picture);
    float LargestScale(const Entry& entry) const;
    /// The scale of a new raster for showing at `scale`.
    float RasterScale(const Entry& entry, float scale) const;
    Raster& BestWithoutWaiting(Entry& entry, const Picture& picture, float scale);
    Raster& RasteriseNow(Entry& entry, const Picture& picture, float rasterScale);
    void PlaceOrder(Entry& entry, const Picture& picture, float rasterScale, bool readying = false);
    void CollectOrders(Entry& entry);
    Raster& AddRaster(Entry& entry, float rasterScale, Atlas::Bordered bitmap);
    void MakeBitmap(CachedImage& bitmap, const std::function<PlacedBitmap()>& make);
    /// Makes it again off the retiring page.
    void MoveBitmap(CachedImage& bitmap, const std::function<PlacedBitmap()>& make);
    /// Has a raster on the retiring page made again: by a worker, while it goes on standing in, or without them now.
    Raster& MoveOffRetiringPage(Entry& entry, const Picture& picture, Raster& raster);
    /// Retires the added page with the least to move, if the other pages have room for that.
    void RetireAPage();
    /// Whether it would move off a retiring page, rather than go.
    bool IsInUse(const CachedImage& cached) const;
    bool IsStale(const CachedImage& cached) const;
    /// Whether readying may still take time of this frame's thread, and then it counts what the job took.
    bool HasTimeToReady() const;
    void SpendTimeReadying(const std::function<void()>& job);
    void DropStaleRasters(Entry& entry);
    void NoteUploads(Entry& entry);

    int _largestTexture;
    float _screenPixels = 0;
    Atlas _atlas;
    Workers* _workers = nullptr;
    bool _pacesUploads = false;
    std::unordered_map<std::uint64_t, Entry> _pictures;
    std::unordered_map<std::uint64_t, CachedImage> _bitmaps;
    /// Images that moved to another page, given back when the next frame begins: this one's quads may still use them.
    std::vector<AtlasImage> _movedAway;
    std::uint64_t _frame = 0;
    /// The page retired last, and the frame before which no other retires.
    int _retired = AtlasImage::NoPage;
    std::uint64_t _nextRetirement = 0;
    /// The first page has overflowed at some time.
    bool _isCrowded = false;
    /// On readying in this frame, in seconds.
    double _readyingSpent = 0;
    /// On making bitmaps in this frame, in seconds.
    double _bitmapsSpent = 0;
    int _rasterisations = 0;
    int _bitmapsMade = 0;
};
