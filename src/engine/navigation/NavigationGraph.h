#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

/// The points to walk through, in order; the start is not among them.
using Path = std::vector<Vec2>;

/// The shortest ways around a set of boxes, found on the graph of their corners that see each other.
class NavigationGraph {
public:
    void Scan(std::span<const Rect> obstacles);

    /// A box that holds the start or the end does not count, so one can always walk out of an obstacle or up to
    /// something inside it. Where there is no way round, the path is straight.
    Path FindPath(Vec2 start, Vec2 end) const;

private:
    std::vector<Rect> _obstacles;
    std::vector<Vec2> _corners;
};
