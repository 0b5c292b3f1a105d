/*
 * Reads lists of colour swaps and applies them to SVG text. Both directions recognise a colour
 * through `LeadingColor`, which wants a `#` and six hex digits.
 */
#include "engine/assets/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t ColorLength = 7;

/// The `#rrggbb` that a text starts with.
std::optional<std::uint32_t> LeadingColor(std::string_view text) {
    if (text.size() < ColorLength || text.front() != '#')
        return {};
    std::uint32_t color = 0;
    const char* end = text.data() + ColorLength;
    // Parsing stops at the first character that is no hex digit, so `#12345g` ends early and gives
    // none.
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end)
        return {};
    return color;
}

} // namespace

std::string Recolored(std::string markup, const Palette& palette) {
    if (palette.empty())
        return markup;
    for (auto at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        const auto color = LeadingColor(std::string_view(markup).substr(at));
        if (!color)
            continue;
        // The new colour is padded to the same seven characters (0x00ff00 gives `#00ff00`), so
        // nothing after it moves. The search goes on behind its `#`, which keeps it from being
        // swapped again.
        if (const auto swap = std::ranges::find(palette, *color, &ColorSwap::from); swap != palette.end())
            fmt::format_to_n(&markup[at], ColorLength, "#{:06x}", swap->to);
    }
    return markup;
}

// Blank text gives an empty palette, not none: `SvgFile::Expand` relies on that for a `<use>`
// without `data-recolor`.
std::optional<Palette> ParsePalette(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    Palette palette;
    for (auto at = text.find_first_not_of(Blanks); at != text.npos; at = text.find_first_not_of(Blanks, at)) {
        const std::string_view swap = text.substr(at, text.find_first_of(Blanks, at) - at);
        if (swap.size() != 2 * ColorLength + 1 || swap[ColorLength] != ':')
            return {};
        const auto from = LeadingColor(swap);
        const auto to = LeadingColor(swap.substr(ColorLength + 1));
        if (!from || !to)
            return {};
        palette.push_back({*from, *to});
        at += swap.size();
    }
    return palette;
}
