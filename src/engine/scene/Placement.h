#pragma once

#include "engine/base/Math.h"

/// Points of a rectangle, as shares of its width and height.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Where a node's rectangle lies in its parent's. The anchors mark a box of the parent's rectangle, often a single
/// point; the node is `size` larger than that box, and its pivot is `position` away from the same share of the box.
/// World nodes have no size, so there `position` is simply the local position.
struct Placement {
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    /// The origin of the node's local space, about which it turns and scales.
    Vec2 pivot = Anchor::Center;
    Vec2 position{0};
    Vec2 size{0};
};

/// A box whose centre is `position` away from a point of the parent.
constexpr Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, Anchor::Center, position, size};
}

/// A box whose centre is `position` away from the parent's.
constexpr Placement Centered(Vec2 position, Vec2 size) {
    return At(Anchor::Center, position, size);
}

/// The parent's rectangle, less a margin on each side.
constexpr Placement Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, Anchor::Center, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}

constexpr Placement Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// A band across the parent, `offset` below its top edge.
constexpr Placement TopBand(float height, float offset = 0, float sideMargin = 0) {
    return {{0, 1}, {1, 1}, Anchor::Center, {0, -offset - height / 2}, {-2 * sideMargin, height}};
}

/// A band across the parent, `offset` above its bottom edge.
constexpr Placement BottomBand(float height, float offset = 0, float sideMargin = 0) {
    return {{0, 0}, {1, 0}, Anchor::Center, {0, offset + height / 2}, {-2 * sideMargin, height}};
}
