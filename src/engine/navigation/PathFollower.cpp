/*
 * Moves a node along its path by one stride per update, starting over at the first point whenever
 * a path is set.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/scene/Scene.h"

PathFollower::PathFollower(Node& node) : Component(node) {
    SetUpdating(true);
}

void PathFollower::Follow(Path path) {
    _path = std::move(path);
    _next = 0;
}

void PathFollower::OnUpdate() {
    Node& node = GetNode();
    float stride = _maxSpeed * GetRuntime().clock.Delta(TimeBase::Game);
    // What is left on reaching a point goes into the next leg: a stride of 5 with a point 3 away
    // leaves 2.
    while (stride > 0 && _next < _path.size()) {
        const Vec2 way = _path[_next] - node.Position();
        const float length = glm::length(way);
        node.SetPosition(length > stride ? node.Position() + way * (stride / length) : _path[_next++]);
        stride -= length;
    }
}
