#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

/// What the command line says about a run of the game.
struct LaunchOptions {
    /// Empty for the program's own choice.
    std::filesystem::path dataFolder;
    /// Empty for the one that came with the program.
    std::filesystem::path assetsFolder;
    /// Empty for the default place.
    std::filesystem::path settingsFile;
    /// Of the window.
    std::optional<glm::ivec2> size;
    bool cheats = false;

    /// Lets a parser fill these fields.
    void AddFlags(CLI::App& parser);
    /// The assets folder that was asked for, or else the installed one or the source tree's. Throws if it is missing.
    std::filesystem::path FindAssets() const;
};
