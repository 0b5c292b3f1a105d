#pragma once

#include <cstdint>
#include <string>

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Whole seconds from 1970-01-01 00:00 to now, both on the local wall clock.
    virtual std::int64_t LocalTime() const = 0;
    /// The user's language as a lower-case ISO 639-1 code, or empty.
    virtual std::string Language() const = 0;
    /// Opens an http or https address in the browser; false for any other, or when that fails.
    virtual bool OpenLink(const std::string& url) = 0;
};
