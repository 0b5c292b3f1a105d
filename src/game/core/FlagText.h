#pragma once

#include <string_view>

/// How a flag is spelt in the log and in analytics texts.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}
