/*
 * Answers from the system clock and SDL, and passes only web addresses on to the browser.
 */
#include "engine/platform/DesktopDevice.h"

#include "engine/platform/WebAddress.h"

#include <SDL.h>

#include <ctime>

std::int64_t DesktopDevice::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Two hours ahead of UTC, for example, `tm_gmtoff` is 7200, with daylight saving included.
    return now + local.tm_gmtoff;
}

std::string DesktopDevice::Language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list is in order of preference, so its first entry counts.
    std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language;
}

bool DesktopDevice::OpenLink(const std::string& url) {
    return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}
