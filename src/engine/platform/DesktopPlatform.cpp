#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

namespace {

std::filesystem::path UserDataFolder(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", name), SDL_free);
    if (!path)
        throw std::runtime_error(
            fmt::format("Cannot make a data folder; name one with --data-dir: {}", SDL_GetError()));
    return path.get();
}

} // namespace

DesktopPlatform::DesktopPlatform(const Settings& settings)
    : _dataFolder(settings.dataFolder.empty() ? UserDataFolder(settings.folderName) : settings.dataFolder),
      _store(_dataFolder, _log), _window(Window::OnDisplay(settings.title, settings.windowSize)) {}
