/*
 * Draws a picture or a plain colour into the node's rectangle, whole or in part. The fit gives the
 * target rectangle of the full picture, and its overlap with the node's rectangle is what may
 * show. The fill amount trims that overlap before it goes to the slices or, for a radial fill, to
 * triangles.
 */
#include "engine/widgets/Image.h"

#include "engine/graphics/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slices.h"

namespace {

Rect Fitted(const Picture& picture, ImageFit fit, const Rect& rect) {
    if (!picture || fit == ImageFit::Stretch)
        return rect;
    // A 200 by 100 picture in a 100 by 100 rectangle has ratios 0.5 and 1. Cover takes 1 and
    // sticks out by 50 at either side; KeepAspect takes 0.5 and leaves 25 above and below.
    const Vec2 ratio = rect.Size() / picture.Size();
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), picture.Size() * scale);
}

/// The point of the box's edge at a share of a clockwise turn from the top.
Vec2 EdgeAt(const Rect& box, float turn) {
    const Vec2 direction = DirectionOf(90 - 360 * turn);
    // Dividing by the larger component pushes the direction out to the edge: an eighth of a turn
    // becomes (1, 1), the top right corner.
    return box.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
}

void DrawSector(DrawContext& context, const Picture& picture, const Rect& target, const Rect& box, float turn,
                Color color) {
    // Steps of an eighth land on the box's corners, so no triangle cuts one off.
    constexpr float Octant = 0.125f;
    for (float from = 0; from < turn; from += Octant) {
        const std::array corners{box.Center(), EdgeAt(box, from), EdgeAt(box, std::min(from + Octant, turn))};
        if (picture)
            context.DrawPictureTriangle(picture, target, corners, color);
        else
            context.FillTriangle({corners[0], color}, {corners[1], color}, {corners[2], color});
    }
}

} // namespace

Image::Image(Node& node, Color color) : Drawable(node), _color(color) {}

Image::Image(Node& node, Picture picture, ImageFit fit, Color color)
    : Drawable(node), _picture(std::move(picture)), _fit(fit), _color(color) {}

// The fit stays at Stretch, so the slices span the whole rectangle.
Image::Image(Node& node, Picture picture, NineSlice slice, Color color)
    : Drawable(node), _picture(std::move(picture)), _slice(slice), _color(color) {}

void Image::Draw(DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || !context.IsVisible(rect))
        return;
    if (_coming)
        context.Ready(_coming, Fitted(_coming, _fit, rect));
    const Rect target = Fitted(_picture, _fit, rect);
    Rect shown = target.Intersection(rect);
    if (_fillAmount < 1) {
        switch (_fillMethod) {
        case FillMethod::Horizontal: shown.max = shown.At({_fillAmount, 1}); break;
        case FillMethod::Vertical: shown.max = shown.At({1, _fillAmount}); break;
        case FillMethod::Radial: DrawSector(context, _picture, target, shown, _fillAmount, _color); return;
        }
    }
    DrawSlices(context, _picture, _slice.border, target, shown, _color);
}
