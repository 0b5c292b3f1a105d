/*
 * Gives the relative addresses of the data files, which `Content::Load` joins with the assets
 * folder. Units and timelines have a file per timeline, built from a shared name; the other
 * catalogues have one fixed address each.
 */
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>

/// The addresses of the files that hold the catalogues.
struct DataFiles {
    /// By timeline id.
    static constexpr std::array TimeLineNames{"march", "night", "undergrowth", "elements"};

    // Timeline 0 gives "data/units/march.json". An id past the names throws `std::out_of_range`,
    // so a new timeline needs a name here and both of its files.
    static std::string Units(std::size_t timeLine) {
        return fmt::format("data/units/{}.json", TimeLineNames.at(timeLine));
    }

    static std::string TimeLine(std::size_t timeLine) {
        return fmt::format("data/timelines/{}.json", TimeLineNames.at(timeLine));
    }

    static constexpr const char* Skills = "data/skills.json";
    static constexpr const char* Cards = "data/cards.json";
    static constexpr const char* Shop = "data/shop.json";
    static constexpr const char* DailyRewards = "data/daily_rewards.json";
    static constexpr const char* Tutorial = "data/tutorial.json";
    static constexpr const char* Hints = "data/hints.json";
    static constexpr const char* Sounds = "data/sounds.json";
    static constexpr const char* Analytics = "data/analytics.json";
    static constexpr const char* Links = "data/resource_links.json";
    static constexpr const char* InitialSave = "data/initial_save.json";
};
