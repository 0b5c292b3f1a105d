#pragma once

#include "engine/scene/Node.h"

// Motions of a node. Each starts from the value that the node has when the step is reached, and does nothing once the
// node is destroyed. Positions are the node's own `Position`.

Motion MoveTo(Node& node, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
Motion MoveXTo(Node& node, float x, float seconds, Ease ease = Ease::OutQuad);
Motion MoveYTo(Node& node, float y, float seconds, Ease ease = Ease::OutQuad);
Motion MoveBy(Node& node, Vec2 offset, float seconds, Ease ease = Ease::OutQuad);
Motion ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
Motion ScaleTo(Node& node, float scale, float seconds, Ease ease = Ease::OutQuad);
/// Turns all the way to the angle, not by the shortest way.
Motion RotateTo(Node& node, float degrees, float seconds, Ease ease = Ease::OutQuad);
Motion RotateBy(Node& node, float degrees, float seconds, Ease ease = Ease::OutQuad);
/// Changes the node's opacity.
Motion FadeTo(Node& node, float opacity, float seconds, Ease ease = Ease::OutQuad);

/// Moves along a straight line with `jumps` arcs of the given height on top.
Motion JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds, Ease ease = Ease::Linear);
/// Follows a Catmull-Rom curve from the node's position through the points, at an even speed.
Motion FollowCurve(Node& node, std::vector<Vec2> points, int subdivisions, float seconds, Ease ease = Ease::Linear);

struct ShakeSettings {
    float seconds = 0;
    float strength = 0;
    /// Swings per second.
    int vibrato = 10;
    /// How far, in degrees, a swing may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// Both end where they started.
Motion ShakeRotation(Node& node, const ShakeSettings& settings);
Motion ShakeScale(Node& node, const ShakeSettings& settings);
