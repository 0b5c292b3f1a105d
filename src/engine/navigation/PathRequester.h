#pragma once

#include "engine/navigation/PathFinder.h"

/// Asks for one path at a time, and hands it over in the next component update.
class PathRequester : public Component {
public:
    PathRequester(Node& node, const PathFinder& pathFinder);

    void SetGraph(int index) { _graph = index; }
    /// Replaces a pending request.
    void Request(Vec2 start, Vec2 end, std::function<void(Path)> onFound);
    void Cancel() { _onFound = nullptr; }
    bool IsIdle() const { return !_onFound; }

private:
    void OnUpdate() override;

    const PathFinder& _pathFinder;
    int _graph = 0;
    Vec2 _start{0};
    Vec2 _end{0};
    std::function<void(Path)> _onFound;
};
