#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Atlas.h"

#include <functional>
#include <unordered_map>

/// Decides when a picture is rasterised and at what size, and when its place in the atlas is given back.
///
/// A picture at rest is never shown enlarged. While its scale changes from frame to frame, a raster of another size
/// stands in, so a zoom costs one rasterisation at its end.
class ImageCache {
public:
    explicit ImageCache(int largestTexture) : _largestTexture(largestTexture), _atlas(largestTexture) {}

    /// Drops what is no longer needed. Images handed out before are not good any more.
    void BeginFrame();

    /// The picture for showing at `scale` pixels per SVG unit. The image's bounds are in SVG units.
    AtlasImage ImageOf(const Picture& picture, float scale, std::uint64_t sceneFrame);
    const AtlasImage& ImageOf(std::uint64_t key, const std::function<PlacedBitmap()>& make);
    /// What the picture covers, in SVG units.
    const Rect& BoundsOf(const Picture& picture) { return EntryOf(picture).bounds; }

    Atlas& GetAtlas() { return _atlas; }
    const Atlas& GetAtlas() const { return _atlas; }
    /// How often a picture was rasterised so far.
    int Rasterisations() const { return _rasterisations; }

private:
    struct CachedImage {
        AtlasImage image;
        std::uint64_t lastUse = 0;
    };

    struct Raster : CachedImage {
        float scale = 0;
    };

    struct Entry {
        std::weak_ptr<const void> picture;
        /// When a handle to the picture was last seen alive.
        std::uint64_t lastHeld = 0;
        Rect bounds;
        float largestScale = 0;
        std::vector<Raster> rasters;
        /// The scene's frame in which it was last drawn, and whether it was drawn in the one before.
        std::uint64_t sceneFrame = 0;
        bool drawnBefore = false;
        /// The scales that no raster suited in those two frames.
        std::vector<float> missed, missedBefore;

        void NoteDrawn(std::uint64_t frame);
        Raster* Nearest(float scale, float lowest, float highest);
        Raster* StandIn(float scale);
    };

    Entry& EntryOf(const Picture& picture);
    Raster& AddRaster(Entry& entry, const Picture& picture, float scale);
    void DropStaleRasters(Entry& entry);

    int _largestTexture;
    Atlas _atlas;
    std::unordered_map<std::uint64_t, Entry> _pictures;
    std::unordered_map<std::uint64_t, CachedImage> _bitmaps;
    std::uint64_t _frame = 0;
    int _rasterisations = 0;
};
