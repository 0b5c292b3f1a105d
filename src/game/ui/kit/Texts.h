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

/// A countdown of whole seconds as the language writes it compactly, as "04m59s" in English and "04:59" in German.
/// The minutes are not folded into hours.
inline std::string MinutesAndSeconds(const Localization& localization, std::int64_t seconds) {
    return localization.Localize("timer.minutes_seconds", fmt::format("{:02}", seconds / 60),
                                 fmt::format("{:02}", seconds % 60));
}

inline constexpr int SecondsInHour = 3600;

/// A countdown of whole seconds, the seconds left out, as "11h59m" in English.
inline std::string HoursAndMinutes(const Localization& localization, std::int64_t seconds) {
    return localization.Localize("timer.hours_minutes", fmt::format("{:02}", seconds / SecondsInHour),
                                 fmt::format("{:02}", seconds % SecondsInHour / 60));
}
