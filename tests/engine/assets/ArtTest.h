#pragma once

#include "engine/assets/Assets.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <fstream>

/// A scene over an asset folder that the test fills. Its canvas is 100 by 100, and its world 1 by 1.
class ArtTest : public testing::Test {
protected:
    ArtTest() {
        scene.Canvas().SetSize({100, 100});
        scene.GetCamera().SetSize(0.5f);
    }

    void Write(const std::string& address, std::string_view text) const {
        const auto path = folder.Path() / address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void WriteSvg(const std::string& address, std::string_view elements, std::string_view box = "-20 -20 40 40") const {
        Write(address, fmt::format(R"(<?xml version="1.0"?><svg viewBox="{}">{}</svg>)", box, elements));
    }

    TemporaryFolder folder;
    Assets assets{folder.Path()};
    Runtime runtime;
    Scene scene{runtime, &assets};
};
