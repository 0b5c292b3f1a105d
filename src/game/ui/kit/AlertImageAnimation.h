/*
 * Builds a looping scale motion for a badge and hands it to LoopingMotion, which plays and stops
 * it.
 */
#pragma once

#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/LoopingMotion.h"

/// The pulse of a badge: three beats, then a rest.
class AlertImageAnimation : public LoopingMotion {
public:
    explicit AlertImageAnimation(Node& node)
        : LoopingMotion(node, RealTime, Sequence(Beat(node).Loop(3), Interval(LoopDelay))) {}

private:
    static constexpr float MinScale = 0.78f;
    static constexpr float MaxScale = 1;
    static constexpr float ScaleStepDuration = 0.18f;
    static constexpr float LoopDelay = 1.6f;

    // A beat takes 0.36 seconds and ends at full size, so the badge rests at scale 1; the whole
    // cycle is 3 * 0.36 + 1.6 = 2.68 seconds.
    static Motion Beat(Node& node) {
        return Sequence(ScaleTo(node, MinScale, ScaleStepDuration, Ease::InOutQuad),
                        ScaleTo(node, MaxScale, ScaleStepDuration, Ease::InOutQuad));
    }
};
