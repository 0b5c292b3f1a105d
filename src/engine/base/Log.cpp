/*
 * Formats each message once and hands the finished text to whoever subscribes to `Written`, the
 * console being one such listener.
 */
#include "engine/base/Log.h"

#include "engine/base/SpdlogLevel.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

Subscription Log::PrintToConsole(LogLevel lowest) {
    auto console = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console->set_pattern("%T.%e %^%l%$: %v");
    console->set_level(SpdlogLevel(lowest));
    // The handler shares ownership of the logger, which would otherwise end with this function.
    return Written.Subscribe(
        [console](LogLevel level, std::string_view text) { console->log(SpdlogLevel(level), text); });
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Written(level, fmt::vformat(format, args));
}
