#pragma once

// The outside services that the game reports to. Their callbacks come on a later frame.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Receives the reason for a failure, or an empty text on success.
using ProviderResult = std::function<void(const std::string& error)>;

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void Start(ProviderResult onDone) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class AttributionProvider {
public:
    virtual ~AttributionProvider() = default;

    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void SetDefault(const std::string& key, std::int64_t value, ProviderResult onDone) = 0;
    /// Never from a cache.
    virtual void Fetch(ProviderResult onDone) = 0;
    /// Puts the fetched values in force.
    virtual void Activate() = 0;
    virtual std::int64_t GetInteger(const std::string& key) const = 0;
    /// As text for the log.
    virtual std::string LastFetchTime() const = 0;
};
