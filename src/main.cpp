/*
 * Starts the desktop game: main parses the options, and Play builds the platform, the engine and
 * the game, then stays in the frame loop until it returns. A standard exception on the way is
 * printed and becomes exit status 1.
 */
#include "engine/FrameLoop.h"
#include "engine/platform/DesktopPlatform.h"
#include "game/app/SceneInstaller.h"
#include "game/core/SaveLoadService.h"

#include <csignal>
#include <random>

namespace {

void Play(const LaunchOptions& options) {
    const auto assets = options.FindAssets();
    DesktopPlatform platform({"Epoch Lane", "epochlane", options.dataFolder, SaveLoadService::LastingKeys(),
                              options.size, options.verbose ? LogLevel::Debug : LogLevel::Warning});
    Window& window = platform.GetWindow();
    window.SetIcon(assets / "art/ui/app_icon.svg");

    // The engine is built from the platform's parts and the game from the engine, so this order of
    // declaration also tears them down in reverse.
    Engine engine(platform.Parts(), assets, std::random_device()());
    engine.SetViewport(Viewport(window.Pixels()));
    SceneInstaller game(engine, options);
    RunFrameLoop(engine, window);
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit should fail a write, as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    LaunchOptions options;
    // A status means that there is nothing to play, and is the exit code.
    if (const auto status = options.Parse(argc, argv, "Epoch Lane: a lane battle through the ages"))
        return *status;
    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "epochlane: {}\n", error.what());
        return 1;
    }
    return 0;
}
