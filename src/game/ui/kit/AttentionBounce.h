#pragma once

#include "engine/scene/NodeMotions.h"

/// Three springy bounces that draw the eye to a button. It ends at scale 1.
inline Motion AttentionBounce(Node& node) {
    Motion bounce = Sequence(ScaleTo(node, 0.95f, 0.5f, Ease::OutCubic), ScaleTo(node, 1.1f, 0.25f, Ease::InOutQuad));
    for (const float scale : {0.98f, 1.03f, 0.99f, 1.0f})
        bounce.Append(ScaleTo(node, scale, 0.18f, Ease::InOutQuad));
    return bounce.Loop(3);
}
