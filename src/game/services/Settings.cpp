/*
 * Ties settings members to the keys by which a record visitor reaches them, with nested groups,
 * and builds the whole set from one file.
 */
#include "game/services/Settings.h"

#include "engine/base/Record.h"

void BalanceSettings::Fields(RecordVisitor& field) {
    field("baseAddress", baseAddress);
    field("downloadUnitsId", downloadUnitsId);
    field("uploadUnitsId", uploadUnitsId);
    field("uploadTimelinesId", uploadTimelinesId);
}

void AdsSettings::Fields(RecordVisitor& field) {
    field("sdkKey", sdkKey);
    field("rewardUnitId", rewardUnitId);
    field("platformName", platformName);
    field("revenueSource", revenueSource);
}

void SocialLinks::Fields(RecordVisitor& field) {
    field("website", website);
    field("community", community);
}

void Settings::Fields(RecordVisitor& field) {
    field("balance", balance);
    field("ads", ads);
    field("socialLinks", socialLinks);
    field("remoteConfig", remoteConfig);
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings = ReadRecordFile<Settings>({}, file.string());
    // No field visit fills this path, so it is set by hand after reading; otherwise messages would
    // name the default "settings.json" even when another file was loaded.
    settings.balance.file = file;
    return settings;
}
