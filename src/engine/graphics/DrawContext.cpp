/*
 * Turns drawing calls in a node's local space into pixel quads for the draw list. A picture call
 * works out how many pixels one SVG unit should take, has the image cache find or make a raster at
 * that scale, and passes the result to the list, mostly through `AddImage`. A readying context
 * goes as far as the cache and stops there. While a record is set, the scale given to the cache is
 * noted too, so that the same raster can be asked for again later.
 */
#include "engine/graphics/DrawContext.h"

#include "engine/graphics/DrawList.h"

namespace {

/// Below this an alpha rounds to nothing.
constexpr float FaintestAlpha = 0.5f / 255;
/// A stretched picture is rasterised for its longer axis, but at most this much finer than its shorter axis needs.
constexpr float MostStretchDetail = 1.5f;

Pixel ToPixel(Color color, float opacity) {
    return Pixel::From(WithAlpha(color, color.a * opacity));
}

// Axes scaled by 4 and 1 give min(4, 1.5) = 1.5, while 1.2 and 1 give 1.2. An axis of no length
// gives 0, which the `std::isnormal` checks below turn away.
float DetailOf(const Affine& transform) {
    const float x = glm::length(transform.x), y = glm::length(transform.y);
    return std::min(std::max(x, y), std::min(x, y) * MostStretchDetail);
}

/// Maps one box onto another.
Affine Stretch(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return Affine::From(to.min - from.min * scale, 0, scale);
}

/// The part of a convex polygon that lies within a box.
std::vector<Vec2> CutTo(const Rect& box, std::vector<Vec2> polygon) {
    // Each pass cuts along one side: the first two measure from the box's `min`, the last two from
    // its `max`, and `side % 2` picks the axis. A polygon wholly outside ends up empty.
    for (int side = 0; side < 4; ++side) {
        const auto depthOf = [&](Vec2 point) { return (side < 2 ? point - box.min : box.max - point)[side % 2]; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (depthOf(from) >= 0)
                kept.push_back(from);
            // Only an edge that truly crosses the side adds a point, so a corner lying on it is
            // not added twice. Depths of 3 and -1 put the point 3/4 of the way along.
            if (depthOf(from) * depthOf(to) < 0)
                kept.push_back(glm::mix(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

} // namespace

DrawContext::DrawContext(DrawList& list, const Affine& toPixels, float opacity, const Rect& clip, std::uint64_t frame,
                         bool readying)
    : _list(list), _transform(toPixels), _opacity(opacity), _clip(clip), _frame(frame),
      _pixelsPerUnit(DetailOf(toPixels)), _readying(readying) {}

bool DrawContext::IsVisible(const Rect& local) const {
    // This tests the upright box around the transformed area, so a rotated area may pass though it
    // lies just outside the clip.
    return !_transform.Bounds(local).Intersection(_clip).IsEmpty();
}

DrawContext DrawContext::Transformed(const Affine& extra) const {
    DrawContext transformed{_list, _transform * extra, _opacity, _clip, _frame, _readying};
    // The constructor takes no record. Without this line, what is drawn through the new context
    // would be missing from it.
    transformed._record = _record;
    return transformed;
}

void DrawContext::DrawPicture(const Picture& picture, const Rect& target, Color tint) {
    if (!picture)
        return;
    const Affine placement = Stretch(picture.ViewBox(), target);
    DrawPicture(picture, placement, DetailOf(placement), tint);
}

void DrawContext::DrawPictureAtPivot(const Picture& picture, const Affine& placement, Color tint) {
    DrawPicture(picture, placement * Affine{.origin = -picture.Pivot()}, DetailOf(placement), tint);
}

void DrawContext::DrawPicture(const Picture& picture, const Affine& placement, float detail, Color tint) {
    // Pixels per SVG unit: a detail of 0.02 at 100 pixels per local unit gives 2. The caller's
    // detail may be negative, so the cache gets the absolute value; zero, infinity and NaN end the
    // call.
    const float scale = detail * _pixelsPerUnit;
    if (!picture || tint.a * _opacity < FaintestAlpha || !std::isnormal(scale))
        return;
    const Affine toPixels = _transform * placement;
    if (_readying) {
        // The box is the view box with a wide margin, as ink may reach beyond it. The ink's bounds
        // are not asked for here: `Ready` measures an unknown picture itself, and only while the
        // frame has time for it.
        if (IsVisible(placement.Bounds(picture.ViewBox().Grown(picture.Size()))))
            _list.Images().Ready(picture, std::abs(scale));
        return;
    }
    // Tested before `ImageOf`, so a picture off the clip is neither rasterised nor marked as used.
    if (toPixels.Bounds(_list.Images().BoundsOf(picture)).Intersection(_clip).IsEmpty())
        return;
    if (_record)
        _record->pictures.emplace_back(picture, std::abs(scale));
    const AtlasImage image = _list.Images().ImageOf(picture, std::abs(scale), _frame);
    AddImage(image, toPixels, image.bounds, image.uv, tint);
}

void DrawContext::DrawPicturePart(const Picture& picture, const Rect& shares, const Rect& target, float detail,
                                  Color tint) {
    const float scale = detail * _pixelsPerUnit;
    if (!picture || shares.IsEmpty() || !std::isnormal(scale) || !IsVisible(target))
        return;
    if (_readying)
        return _list.Images().Ready(picture, std::abs(scale));
    if (_record)
        _record->pictures.emplace_back(picture, std::abs(scale));
    const AtlasImage image = _list.Images().ImageOf(picture, std::abs(scale), _frame);
    const Rect part{picture.ViewBox().At(shares.min), picture.ViewBox().At(shares.max)};
    // The raster covers just the ink's bounds, so the part is cut to them. Once this is known not
    // to be empty, the divisions below cannot be by zero.
    const Rect inked = part.Intersection(image.bounds);
    if (inked.IsEmpty())
        return;
    const Vec2 from = (inked.min - image.bounds.min) / image.bounds.Size();
    const Vec2 to = (inked.max - image.bounds.min) / image.bounds.Size();
    // Shares count upwards but texture rows run down, so the vertical ones swap: 0.2 to 0.6 of the
    // height becomes 0.4 to 0.8.
    const Rect uv{image.uv.At({from.x, 1 - to.y}), image.uv.At({to.x, 1 - from.y})};
    // The mapping uses the uncut `part`, so that the ink keeps its place in `target` when empty
    // margins were cut away.
    AddImage(image, _transform * Stretch(part, target), inked, uv, tint);
}

void DrawContext::DrawPictureTriangle(const Picture& picture, const Rect& target, const std::array<Vec2, 3>& corners,
                                      Color tint) {
    const Affine placement = Stretch(picture.ViewBox(), target);
    const float scale = DetailOf(placement) * _pixelsPerUnit;
    if (!picture || !std::isnormal(scale))
        return;
    if (_readying)
        return _list.Images().Ready(picture, scale);
    if (_record)
        _record->pictures.emplace_back(picture, scale);
    const AtlasImage image = _list.Images().ImageOf(picture, scale, _frame);
    // These quads go straight to the list, so the check that `AddImage` makes for the other calls
    // is needed here.
    if (image.page == AtlasImage::NoPage)
        return;
    const Rect inked = placement.Bounds(image.bounds);
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 share = (point - inked.min) / inked.Size();
        return DrawList::Vertex{_transform * point, ToPixel(tint, _opacity), image.uv.At({share.x, 1 - share.y})};
    };
    // Cutting to the ink keeps the shares in `vertexAt` between 0 and 1, so no vertex samples a
    // neighbour in the atlas. Five remaining corners make three triangles, each a quad with its
    // last corner repeated; fewer than three make none.
    const std::vector<Vec2> fan = CutTo(inked, {corners.begin(), corners.end()});
    for (std::size_t i = 2; i < fan.size(); ++i)
        _list.AddQuad(image.page, _clip, {vertexAt(fan[0]), vertexAt(fan[i - 1]), vertexAt(fan[i]), vertexAt(fan[i])});
}

void DrawContext::Prepare(const Picture& picture, float detail) {
    // The same product as in `DrawPicture`, so that a later draw with this detail finds what is
    // prepared here.
    if (const float scale = detail * _pixelsPerUnit; picture && std::isnormal(scale))
        _list.Images().Prepare(picture, std::abs(scale));
}

void DrawContext::Ready(const Picture& picture, const Rect& target) {
    if (!picture || !IsVisible(target))
        return;
    const Vec2 stretch = target.Size() / picture.Size();
    if (const float scale = std::max(stretch.x, stretch.y) * _pixelsPerUnit; std::isnormal(scale))
        _list.Images().Ready(picture, std::abs(scale));
}

void DrawContext::PrepareDraft(const Picture& picture) {
    if (picture)
        _list.Images().PrepareDraft(picture);
}

void DrawContext::FillRect(const Rect& rect, Color color) {
    if (color.a * _opacity >= FaintestAlpha && IsVisible(rect))
        FillQuad({{{rect.min, color}, {rect.At({1, 0}), color}, {rect.max, color}, {rect.At({0, 1}), color}}});
}

void DrawContext::FillQuad(const std::array<Corner, 4>& corners) {
    // Plain colour needs nothing made ahead.
    if (_readying)
        return;
    std::array<DrawList::Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const Corner& corner) {
        return DrawList::Vertex{_transform * corner.position, ToPixel(corner.color, _opacity)};
    });
    _list.AddSolidQuad(_clip, vertices);
}

void DrawContext::FillTriangle(const Corner& a, const Corner& b, const Corner& c) {
    FillQuad({a, b, c, c});
}

bool DrawContext::HasTimeToRemake() const {
    return _list.Images().HasTimeToRemake();
}

const AtlasImage& DrawContext::CacheBitmap(std::uint64_t key, const std::function<PlacedBitmap()>& make) {
    if (_readying) {
        static const AtlasImage Nothing;
        // The reference returned must outlive the call, hence the static empty image. `make` may
        // not run at all, if this frame's time for readying is spent.
        _list.Images().ReadyBitmap(key, make);
        return Nothing;
    }
    if (_record)
        _record->bitmaps.push_back(key);
    return _list.Images().ImageOf(key, make);
}

void DrawContext::DrawImage(const AtlasImage& image, const Rect& target, Color tint) {
    if (IsVisible(target))
        AddImage(image, _transform, target, image.uv, tint);
}

void DrawContext::AddImage(const AtlasImage& image, const Affine& toPixels, const Rect& area, const Rect& uv,
                           Color tint) {
    const Pixel color = ToPixel(tint, _opacity);
    // The alpha is tested after conversion, which also drops faint tints from callers that did not
    // compare with `FaintestAlpha`.
    if (_readying || image.page == AtlasImage::NoPage || color.a == 0)
        return;
    // The corners start at the top left, where local y is largest but the texture's is smallest;
    // pairing them otherwise would turn the image upside down.
    _list.AddQuad(image.page, _clip,
                  {{{toPixels * Vec2{area.min.x, area.max.y}, color, uv.min},
                    {toPixels * area.max, color, {uv.max.x, uv.min.y}},
                    {toPixels * Vec2{area.max.x, area.min.y}, color, uv.max},
                    {toPixels * area.min, color, {uv.min.x, uv.max.y}}}});
}
