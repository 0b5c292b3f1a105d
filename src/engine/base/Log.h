#pragma once

#include "engine/base/Event.h"

#include <fmt/format.h>

#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

/// The log of one game. It keeps nothing: whoever runs the game listens and prints, or a test collects.
class Log {
public:
    Event<LogLevel, std::string_view> Written;

    /// What only someone looking into a fault needs, such as what a library says of itself.
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Prints every line from `lowest` up to standard error while the subscription is kept.
    Subscription PrintToConsole(LogLevel lowest = LogLevel::Info);

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};
