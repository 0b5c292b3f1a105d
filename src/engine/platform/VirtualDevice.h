/*
 * Simulates a device from values held in memory, so its clock moves only through `SetLocalTime`
 * and `Advance`.
 */
#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/WebAddress.h"

#include <vector>

/// The device's twin: its clock and language are whatever they were set to, and links are only noted.
class VirtualDevice final : public Device {
public:
    /// 2027-01-05 12:00.
    static constexpr std::int64_t DefaultTime = 1'799'150'400;

    std::int64_t LocalTime() const override { return _time + static_cast<std::int64_t>(_elapsed); }
    std::string Language() const override { return _language; }
    bool OpenLink(const std::string& url) override {
        if (!IsWebAddress(url))
            return false;
        _openedLinks.push_back(url);
        return true;
    }

    void SetLocalTime(std::int64_t time) {
        _time = time;
        _elapsed = 0;
    }
    // The sum keeps its fraction and is cut to whole seconds only when read: four steps of 0.25
    // move the clock by one second, where cutting each step would leave it standing.
    void Advance(double seconds) { _elapsed += seconds; }
    void SetLanguage(std::string language) { _language = std::move(language); }
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

private:
    std::int64_t _time = DefaultTime;
    double _elapsed = 0;
    std::string _language = "en";
    std::vector<std::string> _openedLinks;
};
