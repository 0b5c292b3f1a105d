/*
 * Maps a share of time to a share of the way with closed formulas, where an Out curve is its In
 * curve run from the other end.
 */
#include "engine/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    // Negative early on: t = 0.5 gives 0.25 * (1.351 - 1.702) = -0.088, so OutBack overshoots to
    // 1.088 there.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutQuint: return 1 - rest * rest * rest * rest * rest;
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    }
    return t;
}
