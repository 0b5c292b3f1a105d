#pragma once

#include <string_view>

/// Whether an address is one that the game may open or fetch: http or https.
inline bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}
