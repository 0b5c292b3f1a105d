#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "engine/scene/Component.h"

#include <array>

class PathObstacle;

/// The navigation graphs of a scene, each shaped by its own obstacles.
class PathFinder {
public:
    static constexpr int GraphCount = 2;

    /// Rebuilds every graph from the obstacles that are enabled now.
    void Scan();
    const NavigationGraph& Graph(int index) const { return _graphs.at(index); }

private:
    friend class PathObstacle;

    std::array<NavigationGraph, GraphCount> _graphs;
    std::vector<Weak<PathObstacle>> _obstacles;
};

/// Keeps the paths of one graph out of its node's rectangle, from the next scan on.
class PathObstacle : public Component {
public:
    PathObstacle(Node& node, PathFinder& pathFinder, int graph);

    int Graph() const { return _graph; }

private:
    int _graph;
};
