#pragma once

#include "game/services/ads/AdProvider.h"

#include <vector>

/// An ad provider that only records what it is asked. The test raises its events.
class ScriptedAdProvider : public AdProvider {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Start() override {}
    void SetUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetMuted(bool) override {}
    void LoadRewarded(const std::string&) override { ++loads; }
    bool IsRewardedReady(const std::string&) const override { return isReady; }
    void ShowRewarded(const std::string&, const std::string& placement) override { shown.push_back(placement); }
    void ShowMediationDebugger() override {}

    std::string sdkKey;
    bool isReady = false;
    int loads = 0;
    /// The placements.
    std::vector<std::string> shown;
};
