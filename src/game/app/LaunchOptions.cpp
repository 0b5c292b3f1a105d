#include "game/app/LaunchOptions.h"

#include "engine/base/Quoted.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include <sstream>

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char by = 0;
    stream >> size.x >> by >> size.y;
    if (!stream || !stream.eof() || by != 'x' || std::min(size.x, size.y) < Smallest ||
        std::max(size.x, size.y) > Largest)
        throw CLI::ValidationError("--size",
                                   fmt::format("{} is not WxH with sides from {} to {}", text, Smallest, Largest));
    return size;
}

std::filesystem::path ShippedAssets() {
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const bool installed = !std::filesystem::equivalent(programFolder, BUILD_FOLDER, error);
    return installed ? (programFolder / INSTALLED_ASSETS).lexically_normal() : SOURCE_ASSETS;
}

} // namespace

std::optional<int> LaunchOptions::Parse(int argc, const char* const* argv, const char* description,
                                        const std::function<void(CLI::App&)>& addFlags) {
    CLI::App parser(description);
    parser.add_option("--data-dir", dataFolder, "The folder that holds the save")->type_name("DIR");
    parser.add_option("--assets", assetsFolder, "The folder of art, sound, texts and catalogues")->type_name("DIR");
    parser.add_option("--settings", settingsFile, "The settings of the outside services")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size, as in 540x960")
        ->type_name("WxH");
    parser.add_flag("--cheats", cheats, "Turn on the developer keys and the cheats screen");
    parser.add_flag("--verbose", verbose, "Print the whole log, not only its warnings and errors");
    parser.set_version_flag("--version", "Epoch Lane " GAME_VERSION);
    if (addFlags)
        addFlags(parser);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

std::filesystem::path LaunchOptions::FindAssets() const {
    auto folder = assetsFolder.empty() ? ShippedAssets() : assetsFolder;
    if (std::error_code error; !std::filesystem::is_directory(folder / "art", error))
        throw std::runtime_error(fmt::format("Cannot find the game's assets in {}", PlainOrQuoted(folder.string())));
    return folder;
}
