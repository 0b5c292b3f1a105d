#pragma once

#include "engine/scene/Node.h"

/// A bobbing hand that asks for a tap. Its fingertip rests on the returned node, and it hangs below it.
Node& AddPointingHand(Node& parent, const Placement& placement = {});
