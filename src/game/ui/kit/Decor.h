#pragma once

// Ornaments that move by themselves while they are shown. Each adds a child to `parent`.

#include "engine/scene/Node.h"

/// Sparkles around a prize, over an area of 500 by 280.
Node& AddTwinkles(Node& parent, Vec2 position);
/// A string of blinking bulbs, 540 wide, that hangs from `position`.
Node& AddFairyLights(Node& parent, Vec2 position);
