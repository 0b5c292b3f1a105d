#pragma once

#include <string_view>

/// Takes the first character off a UTF-8 text that is not empty. Malformed bytes read as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
