#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

} // namespace

Subscription Log::PrintToConsole(LogLevel lowest) {
    auto console = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console->set_pattern("%T.%e %^%l%$: %v");
    console->set_level(ConsoleLevel(lowest));
    return Written.Subscribe(
        [console](LogLevel level, std::string_view text) { console->log(ConsoleLevel(level), text); });
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Written(level, fmt::vformat(format, args));
}
