#pragma once

#include "engine/scene/Node.h"

/// Repeats a motion of its node for as long as it is enabled, from the beginning each time.
class LoopingMotion : public Component {
public:
    LoopingMotion(Node& node, TimeBase timeBase, const Motion& motion,
                  Motion::LoopType loopType = Motion::LoopType::Restart);

protected:
    void OnEnable() override;
    /// Puts the scale and the rotation back as they were.
    void OnDisable() override;

private:
    TimeBase _timeBase;
    Motion _motion;
    Tween _tween;
    Vec2 _restScale;
    float _restRotation;
};

/// Makes the node swell to `scale` in `seconds` of real time and shrink back, for as long as it is shown.
void AddPulse(Node& node, Vec2 scale, float seconds);
void AddPulse(Node& node, float scale, float seconds);
