#pragma once

#include "engine/scene/NodeMotions.h"

/// Springs its node up to full size each time it appears, on real time.
class PopIn : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override {
        GetNode().SetScale(0.8f);
        _tween = GetNode().Play(RealTime, ScaleTo(GetNode(), 1, 0.3f, Ease::OutBack));
    }
    void OnDisable() override { _tween.Kill(); }

    Tween _tween;
};
