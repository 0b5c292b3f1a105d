/*
 * Holds log lines in memory until `Open` succeeds, then sends them and all later ones to a
 * rotating file.
 */
#include "engine/base/LogFile.h"

#include "engine/base/Quoted.h"
#include "engine/base/SpdlogLevel.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cerrno>
#include <cstring>

// `_listening` is declared last and so destroyed first: no line can reach a `_held` or `_file`
// that is already gone.
LogFile::LogFile(Log& log) : _listening(log.Written.Subscribe(this, &LogFile::Write)) {}

LogFile::~LogFile() = default;

void LogFile::Open(const std::filesystem::path& file, std::size_t bytesPerFile, std::size_t keptFiles) {
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> sink;
    try {
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), bytesPerFile, keptFiles, true);
    } catch (const spdlog::spdlog_ex&) {
        // Saved at once, since the cleanup below may change errno.
        const int cause = errno;
        _held.clear();
        // Still subscribed, `Write` would go on filling `_held` with no file to empty it.
        _listening.Reset();
        throw std::runtime_error(
            fmt::format("Cannot keep the log in {}: {}", PlainOrQuoted(file.string()), std::strerror(cause)));
    }
    _file = std::make_shared<spdlog::logger>("", std::move(sink));
    _file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    _file->set_level(spdlog::level::debug);
    _file->flush_on(spdlog::level::debug);
    // A disk that fills up later costs the rest of the file, and nothing else: the terminal still has the warnings.
    _file->set_error_handler([](const std::string&) {});
    // `_file` is set by now, so `Write` logs these lines instead of holding them again.
    for (const auto& [level, text] : std::exchange(_held, {}))
        Write(level, text);
}

void LogFile::Write(LogLevel level, std::string_view text) {
    if (_file)
        _file->log(SpdlogLevel(level), text);
    else
        _held.emplace_back(level, text);
}
