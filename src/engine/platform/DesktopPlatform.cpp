/*
 * Builds the desktop's parts in the constructor, from the console log and data folder to the
 * store, log file and window. Without a data folder it throws, while a log file that cannot be
 * opened costs only a warning.
 */
#include "engine/platform/DesktopPlatform.h"

#include "engine/base/Quoted.h"

#include <SDL.h>

namespace {

std::filesystem::path UserDataFolder(const char* name) {
    // Empty means unset, but SDL would take it for the root folder.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && !*dataHome)
        unsetenv("XDG_DATA_HOME");
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", name), SDL_free);
    if (!path)
        throw std::runtime_error(
            fmt::format("Cannot make a data folder; name one with --data-dir: {}", Quoted(SDL_GetError())));
    return path.get();
}

} // namespace

DesktopPlatform::DesktopPlatform(const Settings& settings)
    : _console(_log.PrintToConsole(settings.lowestPrinted)),
      _dataFolder(settings.dataFolder.empty() ? UserDataFolder(settings.folderName) : settings.dataFolder),
      _store(_dataFolder, _log, settings.lastingKeys), _logKept(KeepLog(settings.folderName)),
      _window(Window::OnDisplay(settings.title, settings.windowSize)) {}

// Runs while the members are still being built, so `_log`, `_logFile` and `_dataFolder` must stay
// declared before `_logKept`.
bool DesktopPlatform::KeepLog(const char* name) {
    try {
        _logFile.Open(_dataFolder / fmt::format("{}.log", name));
        return true;
    } catch (const std::exception& error) {
        _log.Warning("{}", error.what());
        return false;
    }
}
