#pragma once

// Texts that several screens put together in the same way.

#include "engine/assets/Localization.h"

/// Icons that a label shows in its line.
namespace Emoji {
inline constexpr std::string_view Coin = R"(<sprite name="ui_emoji_coin">)";
inline constexpr std::string_view CoinDark = R"(<sprite name="ui_emoji_coin_dark">)";
inline constexpr std::string_view Crystal = R"(<sprite name="ui_emoji_crystal">)";
inline constexpr std::string_view CrystalDark = R"(<sprite name="ui_emoji_crystal_dark">)";
inline constexpr std::string_view Meat = R"(<sprite name="ui_emoji_meat">)";
inline constexpr std::string_view Video = R"(<sprite name="ui_emoji_video">)";
inline constexpr std::string_view Double = R"(<sprite name="ui_emoji_x2">)";
} // namespace Emoji

/// The icon, a blank, and the amount.
template <class Amount>
std::string WithEmoji(std::string_view emoji, const Amount& amount) {
    return fmt::format("{} {}", emoji, amount);
}

/// "04m59s". The minutes are not folded into hours.
inline std::string MinutesAndSeconds(const Localization& localization, std::int64_t seconds) {
    return fmt::format("{:02}{}{:02}{}", seconds / 60, localization.Localize("minutes_count"), seconds % 60,
                       localization.Localize("seconds2_count"));
}
