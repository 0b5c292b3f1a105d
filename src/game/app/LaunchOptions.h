#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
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
    /// Prints the whole log, and not only its warnings and errors.
    bool verbose = false;

    /// Fills the fields from the command line; `addFlags` gives a program flags of its own. Returns an exit status
    /// when the program should end instead of run: after --help or --version, or a mistake that it has reported.
    std::optional<int> Parse(int argc, const char* const* argv, const char* description,
                             const std::function<void(CLI::App&)>& addFlags = {});
    /// The assets folder that was asked for, or else the installed one or the source tree's. Throws if it is missing.
    std::filesystem::path FindAssets() const;
};
