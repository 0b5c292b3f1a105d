#include "game/app/SceneInstaller.h"

#include "game/app/AppCore.h"
#include "game/app/CheckedContent.h"

namespace {

/// The file that was asked for, or else the data folder's `settings.json` if there is one.
Settings LoadSettings(const Engine& engine, const LaunchOptions& options) {
    if (!options.settingsFile.empty())
        return Settings::Load(options.settingsFile);
    const std::filesystem::path file = engine.DataFolder() / "settings.json";
    if (!engine.DataFolder().empty() && std::filesystem::exists(file))
        return Settings::Load(file);
    Settings none;
    none.balance.file = file;
    return none;
}

} // namespace

SceneInstaller::SceneInstaller(Engine& host, const LaunchOptions& options)
    : engine(host), settings(LoadSettings(host, options)), content(LoadCheckedContent(host.GetAssets(), localization)) {
    try {
        uiService.Build(scene.Canvas(), _gameServices);
        _appCore = std::make_unique<AppCore>(*this, options.cheats);
    } catch (...) {
        scene.Clear();
        throw;
    }
}

// The nodes refer to the services, so they go first.
SceneInstaller::~SceneInstaller() {
    _appCore.reset();
    scene.Clear();
}
