#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class RecordVisitor;

/// Where the designers' spreadsheet web app is. None of it may reach the log.
struct BalanceSettings {
    std::string baseAddress;
    std::string downloadUnitsId;
    std::string uploadUnitsId;
    std::string uploadTimelinesId;
    /// Not a setting: the file that they come from, or would, which the messages on a missing one name.
    std::filesystem::path file = "settings.json";

    void Fields(RecordVisitor& field);
};

struct AdsSettings {
    /// Must not reach the log.
    std::string sdkKey;
    std::string rewardUnitId;
    /// What analytics and attribution call the ad provider.
    std::string platformName = "local";
    std::string revenueSource = "local";

    void Fields(RecordVisitor& field);
};

/// The settings popup shows a button for each link that is given.
struct SocialLinks {
    std::string website;
    std::string community;

    void Fields(RecordVisitor& field);
};

/// The contents of `settings.json`: keys and addresses of outside services. All are optional.
struct Settings {
    BalanceSettings balance;
    AdsSettings ads;
    SocialLinks socialLinks;
    std::map<std::string, std::int64_t> remoteConfig;

    void Fields(RecordVisitor& field);

    /// Throws, naming the file, if it cannot be read.
    static Settings Load(const std::filesystem::path& file);
};
