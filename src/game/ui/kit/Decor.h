#pragma once

// Ornaments that move by themselves while they are shown. Each adds to `parent`.

#include "engine/scene/Node.h"

/// Sparkles around a prize, over an area of 500 by 280.
Node& AddTwinkles(Node& parent, Vec2 position);
/// A string of blinking bulbs, 540 wide, that hangs from `position`.
Node& AddFairyLights(Node& parent, Vec2 position);
/// A burst of paper scraps after `delay` seconds, which fall and remove themselves.
void ThrowConfetti(Node& parent, Vec2 from, float delay = 0);
/// Endless rain over the whole screen, for a `parent` in its middle.
void StartRain(Node& parent);
