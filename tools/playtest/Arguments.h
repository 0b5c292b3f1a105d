#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

/// A line of a script, read from left to right. A read throws when it does not find what it asks for.
class Arguments {
public:
    /// A `#` at the start of a word begins a comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word();
    /// All that is left, spaces included.
    std::string Rest();
    double Number();
    /// A number that is not negative.
    double Seconds();
    Vec2 Point();

private:
    std::string Take(std::size_t length);

    std::string_view _rest;
};
