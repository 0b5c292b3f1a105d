#pragma once

#include "engine/audio/Speakers.h"
#include "engine/base/LogFile.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/Window.h"

/// The real machine: a window, speakers, the store on disk and the network. Its log is kept whole in
/// `<folderName>.log` in the data folder, beside the logs of the last runs, and goes to standard error from
/// `lowestPrinted` up.
class DesktopPlatform {
public:
    struct Settings {
        const char* title = "";
        /// The name of the game's folder among the user's data, used when `dataFolder` is empty, and of its log.
        const char* folderName = "";
        std::filesystem::path dataFolder;
        /// Those that the store holds at the end of every frame, as `SqliteStore` has them.
        std::vector<std::string> lastingKeys;
        std::optional<glm::ivec2> windowSize;
        /// Of the lines that the log prints.
        LogLevel lowestPrinted = LogLevel::Warning;
    };

    /// Throws one line that says what is wrong with the surroundings.
    explicit DesktopPlatform(const Settings& settings);

    Platform Parts() { return {_log, _store, _device, _http, _speakers, _dataFolder}; }
    Window& GetWindow() { return _window; }

private:
    /// Answers false, with a warning, when the file cannot be written.
    bool KeepLog(const char* name);

    Log _log;
    Subscription _console;
    LogFile _logFile{_log};
    std::filesystem::path _dataFolder;
    // Before the window, so that a second copy of the game stops without showing one.
    SqliteStore _store;
    /// Not before the store has the folder, so that a second copy of the game cannot move the first one's log aside.
    bool _logKept;
    Window _window;
    Speakers _speakers{_log};
    DesktopDevice _device;
    CurlHttp _http;
};
