#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

class Playtest;

using Answer = nlohmann::ordered_json;

/// Does what one line of a script says. A blank line or a comment has no answer. Throws when it cannot be done.
std::optional<Answer> RunCommand(Playtest& playtest, std::string_view line);
