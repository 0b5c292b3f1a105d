#pragma once

#include <string>

/// What the ad provider tells about one ad.
struct AdInfo {
    /// US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;
};
