#pragma once

#include "engine/Engine.h"

/// A node that is on the screen: active, not faded out, scaled away, clipped or off the edge. Another may cover it.
struct VisibleNode {
    Node* node = nullptr;
    /// In window pixels: all of it, and the part that is not cut off.
    Rect rect;
    Rect shown;
};

/// Of the scene that the player is facing, the world before the canvas and parents before their children.
std::vector<VisibleNode> VisibleNodes(Engine& engine);

/// Whether the node's path ends with `name`, in whole segments.
/// With gaps, `Settings/ToggleButton` also names a toggle button further below the settings.
bool PathEndsWith(const Node& node, std::string_view name, bool allowGaps = false);
