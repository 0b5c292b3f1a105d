/*
 * Turns the command line into the fields of `LaunchOptions` and finds the assets folder. `Parse`
 * binds each flag to a field, lets the caller add flags, then runs the parser; a mistake is
 * printed with its harmful arguments quoted and becomes an exit status. `FindAssets` is for
 * afterwards, since it reads the folder that `Parse` may have filled in.
 */
#include "game/app/LaunchOptions.h"

#include "engine/base/Quoted.h"
#include "engine/platform/Window.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <span>
#include <sstream>

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr glm::ivec2 Smallest = Window::SmallestSize;
    constexpr glm::ivec2 Largest = Window::LargestSize;
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char by = 0;
    stream >> size.x >> by >> size.y;
    // The text must be used up: "540x960" reads 540, x and 960 and meets the end, while
    // "540x960px" leaves letters over and "540x" has no second number. Both sides must also lie
    // within the window's limits, which are themselves allowed.
    if (!stream || !stream.eof() || by != 'x' || glm::any(glm::lessThan(size, Smallest)) ||
        glm::any(glm::greaterThan(size, Largest)))
        throw CLI::ValidationError("--size", fmt::format("{} is not WxH from {}x{} to {}x{}", PlainOrQuoted(text),
                                                         Smallest.x, Smallest.y, Largest.x, Largest.y));
    return size;
}

/// The parser puts what was typed into its messages as it is. So that no argument can steer the terminal or forge a
/// line, each one that holds more than harmless text is quoted there, and so is such a value after a flag's "=".
std::string QuoteArguments(std::string_view message, int argc, const char* const* argv) {
    // These views point into `argv` and copy nothing. Without a "=", `find` gives `npos`, and
    // adding 1 wraps it to 0, so the second part is simply the whole argument again.
    std::vector<std::string_view> harmful;
    for (const std::string_view argument : std::span(argv, static_cast<std::size_t>(argc)).subspan(1))
        for (const std::string_view part : {argument, argument.substr(argument.find('=') + 1)})
            if (!IsHarmless(part))
                harmful.push_back(part);
    // The longest first, so that an argument is never taken for a value inside it.
    std::ranges::sort(harmful, std::greater{}, &std::string_view::size);
    std::string quoted;
    // Walks the message from the front: where a harmful part begins, its quoted form goes out and
    // the whole part is skipped, or else one byte is copied.
    while (!message.empty()) {
        const auto found =
            std::ranges::find_if(harmful, [&](std::string_view part) { return message.starts_with(part); });
        quoted += found == harmful.end() ? std::string(1, message[0]) : Quoted(*found);
        message.remove_prefix(found == harmful.end() ? 1 : found->size());
    }
    return quoted;
}

std::filesystem::path ShippedAssets() {
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // Where BUILD_FOLDER does not exist, the comparison answers false instead of throwing, and the
    // program counts as installed.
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
    // `ParseSize` runs inside `parse`, so the error it throws reaches the same catch as the
    // parser's own, and `size` stays unset.
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size, as in 540x960")
        ->type_name("WxH");
    parser.add_flag("--cheats", cheats, "Turn on the developer keys and the cheats screen");
    parser.add_flag("--verbose", verbose, "Print the whole log, not only its warnings and errors");
    parser.set_version_flag("--version", "Epoch Lane " GAME_VERSION);
    if (addFlags)
        addFlags(parser);
    parser.failure_message([argc, argv](const CLI::App* app, const CLI::Error& error) {
        // What was typed is only in the error's own text, and the line breaks of the advice below it are the parser's.
        const std::string message = CLI::FailureMessage::simple(app, error);
        const std::string_view own = error.what();
        // If the message does not begin with the error's own text, all of it goes through the
        // quoting.
        const std::size_t typed = message.starts_with(own) ? own.size() : message.size();
        return QuoteArguments(std::string_view(message).substr(0, typed), argc, argv) + message.substr(typed);
    });
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help, the version or the mistake. The first two give 0, and every
        // other code of the parser is folded into 2.
        return parser.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

std::filesystem::path LaunchOptions::FindAssets() const {
    auto folder = assetsFolder.empty() ? ShippedAssets() : assetsFolder;
    // With an error code, an unreadable path counts as no folder, so it ends in the message below
    // too.
    if (std::error_code error; !std::filesystem::is_directory(folder / "art", error))
        throw std::runtime_error(fmt::format("Cannot find the game's assets in {}", PlainOrQuoted(folder.string())));
    return folder;
}
