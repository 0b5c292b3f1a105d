/*
 * Finds short ways around boxes by searching straight lines between the start, the end and the
 * corners of slightly grown boxes. `Scan` stores the boxes and their corners, and `FindPath` only
 * reads them, so its answers are as old as the last scan. Lines between corners are tested during
 * each search and not kept.
 */
#include "engine/navigation/NavigationGraph.h"

#include <limits>

namespace {

/// How far paths keep off a corner, in world units.
constexpr float Clearance = 0.02f;

// Clips the line to the box one axis at a time, keeping the share of the way spent inside. From
// (-1, 0.5) to (3, 0.5) through a box from 0 to 1, it enters at 0.25 and leaves at 0.5. Merely
// touching an edge does not count.
bool Crosses(const Rect& box, Vec2 from, Vec2 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float way = to[axis] - from[axis];
        if (way == 0) {
            if (from[axis] <= box.min[axis] || from[axis] >= box.max[axis])
                return false;
            continue;
        }
        const float a = (box.min[axis] - from[axis]) / way, b = (box.max[axis] - from[axis]) / way;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter < leave;
}

} // namespace

void NavigationGraph::Scan(std::span<const Rect> obstacles) {
    _obstacles.assign(obstacles.begin(), obstacles.end());
    _corners.clear();
    for (const Rect& obstacle : _obstacles)
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}})
            _corners.push_back(obstacle.Grown(Vec2{Clearance}).At(corner));
}

Path NavigationGraph::FindPath(Vec2 start, Vec2 end) const {
    const auto isClear = [&](Vec2 from, Vec2 to) {
        return std::ranges::none_of(_obstacles, [&](const Rect& box) {
            return !box.Contains(start) && !box.Contains(end) && Crosses(box, from, to);
        });
    };
    if (isClear(start, end))
        return {end};

    // Dijkstra's search, from the end, so that following `next` from the start gives the points in order.
    struct Stop {
        Vec2 point;
        float distance = std::numeric_limits<float>::infinity();
        const Stop* next = nullptr;
        bool settled = false;
    };
    // `next` points into this vector, so every corner must be in it before the search begins.
    std::vector<Stop> stops{{start}, {end, 0}};
    for (const Vec2 corner : _corners)
        stops.push_back({corner});
    for (std::size_t round = 0; round < stops.size() && !stops.front().settled; ++round) {
        // False sorts before true, so settled stops come last. If only unreachable ones remain,
        // their infinite distance improves nothing, and the start keeps a null `next`.
        Stop& nearest = *std::ranges::min_element(
            stops, {}, [](const Stop& stop) { return std::pair(stop.settled, stop.distance); });
        nearest.settled = true;
        for (Stop& stop : stops) {
            const float distance = nearest.distance + glm::distance(nearest.point, stop.point);
            if (distance < stop.distance && isClear(nearest.point, stop.point)) {
                stop.distance = distance;
                stop.next = &nearest;
            }
        }
    }

    Path path;
    for (const Stop* stop = stops.front().next; stop; stop = stop->next)
        path.push_back(stop->point);
    return path.empty() ? Path{end} : path;
}
