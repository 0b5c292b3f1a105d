#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Keeps the anchors of its node, whose parent fills the canvas, on the screen's safe area. The margins stay.
class SafeAreaHandler : public Component {
public:
    explicit SafeAreaHandler(Node& node);

    void ApplySafeArea();

private:
    void OnEnable() override { ApplySafeArea(); }
    void OnUpdate() override { ApplySafeArea(); }

    Rect _lastSafeArea;
};
