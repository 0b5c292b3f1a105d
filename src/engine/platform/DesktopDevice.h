#pragma once

#include "engine/platform/Device.h"

/// The real clock, language and browser.
class DesktopDevice final : public Device {
public:
    std::int64_t LocalTime() const override;
    std::string Language() const override;
    bool OpenLink(const std::string& url) override;
};
