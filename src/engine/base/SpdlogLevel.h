#pragma once

#include "engine/base/Log.h"

#include <spdlog/common.h>

/// The level of spdlog that prints a line of the log.
inline spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return Levels[static_cast<int>(level)];
}
