#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "engine/scene/Component.h"

/// Walks its node along a path on game time. The node's parent must stand at the world's origin.
class PathFollower : public Component {
public:
    explicit PathFollower(Node& node);

    /// Replaces the path it had.
    void Follow(Path path);
    void Stop() { Follow({}); }

    /// In world units per second.
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }

private:
    void OnUpdate() override;

    Path _path;
    std::size_t _next = 0;
    float _maxSpeed = 0;
};
