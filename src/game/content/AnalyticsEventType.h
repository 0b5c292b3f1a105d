#pragma once

/// The milestones reported to the attribution service.
enum class AnalyticsEventType {
    None,
    Try1,
    Try2,
    Try3,
    Try10,
    Rewarded10,
    Rewarded10InstallDay,
    Rewarded15,
    Rewarded20,
    Rewarded20InstallDay,
    Rewarded5,
    RewardedError,
    RewardedWatched = 13,
};
