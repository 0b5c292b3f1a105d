#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/AtlasImage.h"

#include <array>
#include <functional>

class DrawList;

/// The pictures, at their scales, and the bitmap keys that some drawing used.
struct DrawnArt {
    std::vector<std::pair<Picture, float>> pictures;
    std::vector<std::uint64_t> bitmaps;

    void Clear() {
        pictures.clear();
        bitmaps.clear();
    }
};

/// What a `Drawable` draws with. Positions are in its node's local space, with y up; the node's transform, opacity and
/// clipping are applied here, and what cannot be seen is dropped.
class DrawContext {
public:
    struct Corner {
        Vec2 position;
        Color color;
    };

    /// `frame` is the scene's frame number, which tells a scale in motion from one at rest. A context that is
    /// `readying` adds nothing to the list: it has the pictures and letters made that drawing would need.
    DrawContext(DrawList& list, const Affine& toPixels, float opacity, const Rect& clip, std::uint64_t frame,
                bool readying = false);

    /// From the local space to pixels, which have y down.
    const Affine& Transform() const { return _transform; }
    float Opacity() const { return _opacity; }
    /// Pixels per local unit.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsReadying() const { return _readying; }
    /// See `ImageCache::HasTimeToRemake`.
    bool HasTimeToRemake() const;
    /// Notes there what this context and those made from it draw, until it is destroyed.
    void RecordInto(DrawnArt* art) { _record = art; }
    bool IsVisible(const Rect& local) const;
    /// A context for a space that `extra` maps into this one.
    DrawContext Transformed(const Affine& extra) const;

    /// Stretches the picture's view box over `target`.
    void DrawPicture(const Picture& picture, const Rect& target, Color tint = White);
    /// `placement` maps the picture's SVG units, counted from its pivot, to the local space.
    void DrawPictureAtPivot(const Picture& picture, const Affine& placement, Color tint = White);
    /// `placement` maps the picture's SVG units to the local space. It is rasterised as if one SVG unit were `detail`
    /// local units, however the placement stretches it.
    void DrawPicture(const Picture& picture, const Affine& placement, float detail, Color tint = White);
    /// Stretches a part of the view box, given in shares of it with (0, 0) at the bottom left, over `target`.
    /// All the slices of one picture should pass the same `detail`: the scale of its corners.
    void DrawPicturePart(const Picture& picture, const Rect& shares, const Rect& target, float detail,
                         Color tint = White);
    /// The part within a triangle of a picture whose view box is stretched over `target`.
    void DrawPictureTriangle(const Picture& picture, const Rect& target, const std::array<Vec2, 3>& corners,
                             Color tint = White);
    /// Readies what drawing with this `detail` will need.
    void Prepare(const Picture& picture, float detail);
    /// Readies the rough draft that stands in for a large picture on its first frame, whatever its size then.
    void PrepareDraft(const Picture& picture);
    /// Has the workers ready a picture for being stretched over `target` in a later frame, within the time that this
    /// frame has for readying. It draws nothing.
    void Ready(const Picture& picture, const Rect& target);

    void FillRect(const Rect& rect, Color color);
    /// The corners go round the quad.
    void FillQuad(const std::array<Corner, 4>& corners);
    void FillTriangle(const Corner& a, const Corner& b, const Corner& c);

    /// The bitmap kept under a key of the caller's choice; `make` is called when it is not in the atlas, or no longer.
    /// The result is good for this frame, and empty while readying. Leave a transparent pixel around the ink, to keep
    /// its edges smooth.
    const AtlasImage& CacheBitmap(std::uint64_t key, const std::function<PlacedBitmap()>& make);
    void DrawImage(const AtlasImage& image, const Rect& target, Color tint = White);

private:
    void AddImage(const AtlasImage& image, const Affine& toPixels, const Rect& area, const Rect& uv, Color tint);

    DrawList& _list;
    Affine _transform;
    float _opacity;
    Rect _clip;
    std::uint64_t _frame;
    float _pixelsPerUnit;
    bool _readying;
    DrawnArt* _record = nullptr;
};
