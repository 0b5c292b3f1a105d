#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

Subscription Log::PrintToConsole(LogLevel lowest) {
    auto console = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console->set_pattern("%T.%e %^%l%$: %v");
    return Written.Subscribe([console, lowest](LogLevel level, std::string_view text) {
        constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        if (level >= lowest)
            console->log(Levels[static_cast<int>(level)], text);
    });
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Written(level, fmt::vformat(format, args));
}
