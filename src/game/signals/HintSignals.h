#pragma once

#include "engine/base/Weak.h"

class Node;

// Pointing the player at a control.

struct ShowHintSignal {
    int HintId = 0;
    /// What the hint points at.
    Weak<Node> HintObject;
};

struct HideHintSignal {
    int HintId = 0;
};
