/*
 * Keeps a list of obstacles, which add themselves on construction, and on a scan drops those that
 * are gone and gives each graph the rectangles of its enabled ones.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/scene/Node.h"

void PathFinder::Scan() {
    std::erase_if(_obstacles, [](const auto& obstacle) { return !obstacle; });
    for (int graph = 0; graph < GraphCount; ++graph) {
        std::vector<Rect> boxes;
        for (const auto& obstacle : _obstacles)
            if (obstacle->IsEnabled() && obstacle->Graph() == graph)
                boxes.push_back(obstacle->GetNode().GlobalRect());
        _graphs[graph].Scan(boxes);
    }
}

PathObstacle::PathObstacle(Node& node, PathFinder& pathFinder, int graph) : Component(node), _graph(graph) {
    pathFinder._obstacles.emplace_back(this);
}
