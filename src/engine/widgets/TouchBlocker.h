#pragma once

#include "engine/widgets/TouchTarget.h"

/// While enabled, keeps the touches in its node's rectangle from what is drawn behind it.
class TouchBlocker : public TouchTarget {
public:
    using TouchTarget::TouchTarget;
};
