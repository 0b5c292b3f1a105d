#pragma once

#include "engine/base/Subscription.h"
#include "game/content/AnalyticsDataSO.h"
#include "game/services/ads/AdInfo.h"
#include "game/services/analytics/AnalyticsProviders.h"

#include <optional>

class Log;
class SharedData;
class SignalBus;
struct AdsSettings;

/// The one way by which the game reports what the player does. Named events wait until the provider is ready.
class AnalyticsService {
public:
    AnalyticsService(AnalyticsProvider& analytics, AttributionProvider& attribution, const AnalyticsDataSO& tokens,
                     const AdsSettings& adsSettings, const SharedData& sharedData, SignalBus& signalBus, Log& log);

    void Init();
    void Dispose() { _subscriptions.Clear(); }

    /// An attribution event. It never waits.
    void SendEvent(AnalyticsEventType eventType);
    /// `data` goes in a parameter named "Data".
    void SendCustomAnalyticsEvent(const std::string& eventName, const std::optional<std::string>& data = {});
    void SendCustomAnalyticsEventWithParams(const std::string& eventName, std::vector<AnalyticsParameter> parameters);
    /// Reports what an ad earned. It never waits.
    void SendAdEvent(const AdInfo& adInfo);

private:
    void OnAnalyticsInitializedSignalReceived();
    void LogQueued(const std::string& eventName);

    AnalyticsProvider& _analytics;
    AttributionProvider& _attribution;
    const AnalyticsDataSO& _tokens;
    const AdsSettings& _adsSettings;
    const SharedData& _sharedData;
    SignalBus& _signalBus;
    Log& _log;

    /// Names and data texts.
    std::vector<std::pair<std::string, std::string>> _pendingEventsData;
    std::vector<AnalyticsEvent> _pendingEventsWithParameters;
    Subscriptions _subscriptions;
};
