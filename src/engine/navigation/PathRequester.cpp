/*
 * Holds a single request until the next update, then searches the chosen graph and calls back.
 */
#include "engine/navigation/PathRequester.h"

PathRequester::PathRequester(Node& node, const PathFinder& pathFinder) : Component(node), _pathFinder(pathFinder) {
    SetUpdating(true);
}

void PathRequester::Request(Vec2 start, Vec2 end, std::function<void(Path)> onFound) {
    _start = start;
    _end = end;
    _onFound = std::move(onFound);
}

void PathRequester::OnUpdate() {
    // The callback is emptied before it runs, so it can make a new request without losing it.
    if (_onFound)
        std::exchange(_onFound, nullptr)(_pathFinder.Graph(_graph).FindPath(_start, _end));
}
