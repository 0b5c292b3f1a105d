#pragma once

#include "engine/base/Log.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace spdlog {
class logger;
}

/// Keeps the whole log, debug lines too, in a file where a bug report can find it, each line as soon as it is
/// written, so that a crash loses none.
///
/// Opening the file moves the runs before aside: `game.log` becomes `game.1.log`, which becomes `game.2.log`, up to
/// `keptFiles`, and the oldest goes. A run that writes more than `bytesPerFile` goes on in a fresh file in the same
/// way, so that all of them never take more than (keptFiles + 1) × bytesPerFile.
class LogFile {
public:
    static constexpr std::size_t BytesPerFile = 1 << 20;
    static constexpr std::size_t KeptFiles = 4;

    /// Holds what the log writes until the file is opened.
    explicit LogFile(Log& log);
    LogFile(const LogFile&) = delete;
    ~LogFile();

    /// Writes what was held, and goes on with each line. Throws, naming the file, when it cannot be opened; the
    /// held lines are then dropped, and the log is no longer kept.
    void Open(const std::filesystem::path& file, std::size_t bytesPerFile = BytesPerFile,
              std::size_t keptFiles = KeptFiles);

private:
    void Write(LogLevel level, std::string_view text);

    std::vector<std::pair<LogLevel, std::string>> _held;
    std::shared_ptr<spdlog::logger> _file;
    Subscription _listening;
};
