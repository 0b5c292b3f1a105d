#pragma once

#include "engine/base/Weak.h"

// Pointing the player at a control.

class Node;

struct ShowHintSignal {
    int HintId = 0;
    /// What the hint points at.
    Weak<Node> HintObject;
};

struct HideHintSignal {
    int HintId = 0;
};
