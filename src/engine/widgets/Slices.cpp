/*
 * Draws the shown part of a picture stretched over a target, in nine cells whose corners keep
 * their shape. Each cell is clipped to the visible part and takes the matching piece of the
 * picture; without a picture one plain rectangle is filled.
 */
#include "engine/widgets/Slices.h"

#include "engine/graphics/DrawContext.h"

void DrawSlices(DrawContext& context, const Picture& picture, float border, const Rect& target, const Rect& shown,
                Color color) {
    const Rect visible = target.Intersection(shown);
    if (visible.IsEmpty() || color.a <= 0)
        return;
    if (!picture) {
        context.FillRect(visible, color);
        return;
    }

    const Vec2 size = target.Size();
    const Vec2 stretch = size / picture.Size();
    // Borders of 20 in a target 30 high give 30 / 40 = 0.75, so the corners shrink to 15 and just
    // meet.
    const float detail =
        border > 0 ? std::min(1.0f, std::min(size.x, size.y) / (2 * border)) : std::max(stretch.x, stretch.y);
    // A sliver always stays between the borders, so that a disc can be stretched to a capsule.
    const Vec2 borderShare = glm::min(border / picture.Size(), 0.495f);
    // With a border of 0 the outer cells have no area and are skipped, and the middle one covers
    // the target.
    const std::array cuts{target.min, target.min + border * detail, target.max - border * detail, target.max};
    const std::array shares{Vec2{0}, borderShare, 1.0f - borderShare, Vec2{1}};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            const Rect part = cell.Intersection(visible);
            if (part.IsEmpty())
                continue;
            // Clipping half of a cell also drops half of its source, so the picture is cut and not
            // squeezed.
            const auto shareAt = [&](Vec2 point) { return source.At((point - cell.min) / cell.Size()); };
            context.DrawPicturePart(picture, {shareAt(part.min), shareAt(part.max)}, part, detail, color);
        }
    }
}
