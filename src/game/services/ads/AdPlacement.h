#pragma once

// A reward travels through the ad provider as the ad's placement: the digit of its type, then the digits of its count.

#include "game/content/AdReward.h"

#include <optional>
#include <string>

/// "3150" for 150 food.
std::string PlacementOf(const AdReward& reward);

/// A lone digit has the count 0. Empty for anything but digits, and for a count beyond an `int`.
std::optional<AdReward> ParsePlacement(std::string_view placement);
