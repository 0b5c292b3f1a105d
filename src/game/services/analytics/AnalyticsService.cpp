/*
 * Passes what happens in the game to two outside services. Attribution events and ad revenue go
 * out at once, while named events depend on the shared IsAnalyticsInitialized flag: until it is
 * set they collect in two queues, one for events with a text and one for events with parameters.
 * Init subscribes to the signal that empties both.
 */
#include "game/services/analytics/AnalyticsService.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Quoted.h"
#include "engine/base/SignalBus.h"
#include "game/core/SharedData.h"
#include "game/services/Settings.h"
#include "game/signals/FlowSignals.h"

AnalyticsService::AnalyticsService(AnalyticsProvider& analytics, AttributionProvider& attribution,
                                   const AnalyticsDataSO& tokens, const AdsSettings& adsSettings,
                                   const SharedData& sharedData, SignalBus& signalBus, Log& log)
    : _analytics(analytics), _attribution(attribution), _tokens(tokens), _adsSettings(adsSettings),
      _sharedData(sharedData), _signalBus(signalBus), _log(log) {}

void AnalyticsService::Init() {
    _subscriptions +=
        _signalBus.Subscribe<AnalyticsInitializedSignal>(this, &AnalyticsService::OnAnalyticsInitializedSignalReceived);
}

void AnalyticsService::SendEvent(AnalyticsEventType eventType) {
    _log.Info("Sending analytics event: {}", ToString(eventType));
    _attribution.TrackEvent(_tokens.GetEventKey(eventType));
}

void AnalyticsService::SendCustomAnalyticsEvent(const std::string& eventName, const std::optional<std::string>& data) {
    if (!_sharedData.IsAnalyticsInitialized) {
        _pendingEventsData.emplace_back(eventName, data.value_or(""));
        LogQueued(eventName);
    } else if (data) {
        _analytics.LogEvent({eventName, {{"Data", *data}}});
        _log.Info("Sent analytics event {} with data: {}", Quoted(eventName), Quoted(*data));
    } else {
        SendCustomAnalyticsEventWithParams(eventName, {});
    }
}

void AnalyticsService::SendCustomAnalyticsEventWithParams(const std::string& eventName,
                                                          std::vector<AnalyticsParameter> parameters) {
    if (!_sharedData.IsAnalyticsInitialized) {
        _pendingEventsWithParameters.push_back({eventName, std::move(parameters)});
        LogQueued(eventName);
        return;
    }
    _analytics.LogEvent({eventName, std::move(parameters)});
    _log.Info("Sent analytics event {}", Quoted(eventName));
}

void AnalyticsService::SendAdEvent(const AdInfo& adInfo) {
    constexpr const char* Currency = "USD";
    // Neither call looks at the ready flag. Attribution gets the placement; the analytics event
    // leaves it out and carries the ad format instead.
    _attribution.TrackAdRevenue({_adsSettings.revenueSource, adInfo.revenue, Currency, adInfo.networkName,
                                 adInfo.adUnitIdentifier, adInfo.placement});
    _analytics.LogEvent({"ad_impression",
                         {{"ad_platform", _adsSettings.platformName},
                          {"ad_source", adInfo.networkName},
                          {"ad_unit_name", adInfo.adUnitIdentifier},
                          {"ad_format", adInfo.adFormat},
                          {"value", adInfo.revenue},
                          {"currency", Currency}}});
    _log.Info("Ad revenue {} {} from network {}, unit {}, placement {}", adInfo.revenue, Currency,
              Quoted(adInfo.networkName), Quoted(adInfo.adUnitIdentifier), Quoted(adInfo.placement));
}

// The shared flag must be set before the signal is fired: the first loop goes back through
// SendCustomAnalyticsEvent, which would otherwise queue everything again. Text events go first, so
// the order across the two queues is lost: with parameter event A queued before text event B, B is
// sent before A.
void AnalyticsService::OnAnalyticsInitializedSignalReceived() {
    // The queue is emptied before sending, so an event queued meanwhile lands in a fresh list and
    // not in the one being walked. An empty text is sent as no data at all.
    for (const auto& [eventName, data] : std::exchange(_pendingEventsData, {}))
        SendCustomAnalyticsEvent(eventName, data.empty() ? std::nullopt : std::optional(data));
    for (const AnalyticsEvent& event : std::exchange(_pendingEventsWithParameters, {}))
        _analytics.LogEvent(event);
}

void AnalyticsService::LogQueued(const std::string& eventName) {
    _log.Info("The analytics service is not ready, event {} was queued", Quoted(eventName));
}
