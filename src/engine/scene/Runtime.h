#pragma once

#include "engine/base/Random.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tweens/Tweener.h"

/// The services of the frame that need no platform: what every node, and most game code, leans on.
struct Runtime {
    explicit Runtime(std::uint64_t seed = 0) : random(seed) {}

    Log log;
    FrameClock clock;
    Random random;
    /// Raised once per frame, before the components update. Subscribing puts a plain object on the tick list.
    Event<> Ticked;
    Scheduler scheduler{clock, log};
    Tweener tweener{clock};
};
