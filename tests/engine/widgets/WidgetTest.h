#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TouchRouter.h"

#include <gmock/gmock.h>

/// A canvas with the game's assets, and fingers to touch it with.
class WidgetTest : public testing::Test {
protected:
    void Run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame)
            scene.Step(1.0 / 60);
    }

    void Tap(Vec2 point) {
        router.TouchDown(0, point);
        router.TouchUp(0, point);
    }

    Runtime runtime;
    Assets assets{ASSETS_DIR};
    Scene scene{runtime, &assets};
    Node& canvas = scene.Canvas();
    TouchRouter router{scene};
};
