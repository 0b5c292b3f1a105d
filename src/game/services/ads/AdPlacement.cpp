/*
 * Converts a reward to a digit string and back, with malformed text giving no reward instead of an
 * error.
 */
#include "game/services/ads/AdPlacement.h"

#include <fmt/format.h>

#include <charconv>

std::string PlacementOf(const AdReward& reward) {
    return fmt::format("{}{}", static_cast<int>(reward.placementType), reward.count);
}

std::optional<AdReward> ParsePlacement(std::string_view placement) {
    if (placement.empty() || placement.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;

    AdReward reward{static_cast<RewardedAdPlacementType>(placement.front() - '0')};
    const std::string_view count = placement.substr(1);
    // Only digits get this far, so parsing can fail only by overflow: "3150" gives type 3 and
    // count 150, while "39999999999" is refused.
    if (!count.empty() && std::from_chars(count.data(), count.data() + count.size(), reward.count).ec != std::errc{})
        return std::nullopt;
    return reward;
}
