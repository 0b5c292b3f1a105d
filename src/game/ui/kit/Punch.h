#pragma once

#include "engine/scene/NodeMotions.h"

/// A quick swell that answers a purchase. It ends at scale 1, also when it interrupts an earlier one.
inline void Punch(Node& node, float scale = 1.12f) {
    node.KillTweens();
    node.Play(RealTime, Sequence(ScaleTo(node, scale, 0.08f), ScaleTo(node, 1, 0.3f, Ease::OutBack)));
}
