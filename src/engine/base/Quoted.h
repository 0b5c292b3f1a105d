#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// How text from outside the game goes into the log or an error: in double quotes, on one line, and short. Control
/// characters, line breaks, quotes, backslashes and bytes that are not UTF-8 are escaped, so that the text can neither
/// forge a line nor steer a terminal. Longer text is cut after `longest` bytes and ends in "…".
std::string Quoted(std::string_view text, std::size_t longest = 200);
