#pragma once

#include "engine/base/Event.h"
#include "game/services/ads/AdInfo.h"

/// An outside service that supplies rewarded ads. It raises its events on the main thread.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    Event<> Initialized;
    Event<> Loaded;
    /// With the reason.
    Event<const std::string&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdInfo&> DisplayFailed;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> RevenuePaid;
    /// The player has watched enough of the ad to earn its reward.
    Event<const AdInfo&> RewardReceived;
    /// The player has closed the ad, with a reward or without.
    Event<const AdInfo&> Hidden;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Answered by `Initialized`.
    virtual void Start() = 0;
    virtual void SetUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetMuted(bool isMuted) = 0;

    /// Answered by `Loaded` or `LoadFailed`.
    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) const = 0;
    /// Uses up the loaded ad. `placement` comes back in the information of its events.
    virtual void ShowRewarded(const std::string& unitId, const std::string& placement) = 0;

    virtual void ShowMediationDebugger() = 0;
};
