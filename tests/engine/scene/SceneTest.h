#pragma once

#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

/// A scene without a platform, and a list in which a test notes what happened.
class SceneTest : public testing::Test {
protected:
    void Run(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame)
            scene.Step(1.0 / 60);
    }

    std::vector<std::string> notes;
    Runtime runtime;
    Scene scene{runtime};
};
