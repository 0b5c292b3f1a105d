#include "engine/graphics/text/TextLayout.h"

#include "engine/assets/Font.h"
#include "engine/graphics/text/Utf8.h"

#include <limits>
#include <span>

namespace {

// Lengths in this file are in ems until the text is placed.
constexpr float LinePitch = 1.2f;
constexpr float CapitalHeight = 0.714f;
/// What one line needs of its box. Tails and accents may reach a little beyond it.
constexpr float LineHeight = 1;
constexpr float IconSize = 1.25f;
constexpr int ShrinkSteps = 10;
constexpr float Tolerance = 0.001f;

/// A character or a sprite tag.
struct Item {
    char32_t code = 0;
    std::string_view icon;
    /// Against the item before, unless a line starts here.
    float kerning = 0;
    float advance = 0;
};

struct Line {
    std::span<const Item> items;
    float width = 0;
};

/// Takes a sprite tag off the front and returns its name; empty if there is none.
std::string_view TakeSpriteTag(std::string_view& text) {
    constexpr std::string_view Opening = "<sprite name=\"", Closing = "\">";
    const std::size_t end = text.starts_with(Opening) ? text.find(Closing, Opening.size() + 1) : text.npos;
    if (end == text.npos)
        return {};
    const std::string_view name = text.substr(Opening.size(), end - Opening.size());
    text.remove_prefix(end + Closing.size());
    return name;
}

/// An outline would fill the gap between two words, and between a sprite and its number, so both grow by its width.
std::vector<Item> Measure(Font& font, std::string_view text, float outlineWidth) {
    std::vector<Item> items;
    while (!text.empty()) {
        if (const std::string_view icon = TakeSpriteTag(text); !icon.empty()) {
            items.push_back({.icon = icon, .advance = IconSize});
            continue;
        }
        const char32_t code = TakeCodePoint(text);
        const bool followsIcon = !items.empty() && !items.back().icon.empty();
        const bool isBlank = code == ' ';
        float kerning = items.empty() ? 0 : font.Kerning(items.back().code, code);
        if (followsIcon != isBlank)
            kerning += outlineWidth;
        items.push_back({.code = code, .kerning = kerning, .advance = font.Advance(code)});
    }
    return items;
}

/// A blank after a sprite holds it to its number.
bool MayBreakAt(std::span<const Item> items, std::size_t index) {
    return items[index].code == ' ' && index > 0 && items[index - 1].icon.empty();
}

/// A word that is wider than `widest` gets a line of its own.
std::vector<Line> BreakLines(std::span<const Item> items, float widest) {
    std::vector<Line> lines;
    for (bool more = true; more;) {
        Line upToLastBlank;
        Line line;
        for (std::size_t i = 0; i < items.size() && items[i].code != '\n'; ++i) {
            if (MayBreakAt(items, i))
                upToLastBlank = line;
            line = {items.first(i + 1), line.width + items[i].advance + (i > 0 ? items[i].kerning : 0)};
            if (line.width > widest + Tolerance && !upToLastBlank.items.empty()) {
                line = upToLastBlank;
                break;
            }
        }
        lines.push_back(line);
        more = line.items.size() < items.size();
        items = items.subspan(line.items.size() + more);
    }
    return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, LineHeight + LinePitch * (lines.size() - 1)};
}

bool FitsIn(const std::vector<Line>& lines, Vec2 room) {
    return glm::all(glm::lessThanEqual(ExtentOf(lines), room + Tolerance));
}

/// The narrowest breaking that takes no more lines, so that no word is left alone on the last one.
std::vector<Line> Balanced(std::span<const Item> items, std::vector<Line> lines) {
    constexpr float Step = 0.25f;
    for (;;) {
        std::vector<Line> narrower = BreakLines(items, ExtentOf(lines).x - Step);
        if (narrower.size() > lines.size() || ExtentOf(narrower).x >= ExtentOf(lines).x)
            return lines;
        lines = std::move(narrower);
    }
}

void Place(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
    const float em = layout.size;
    const Vec2 outline{style.outlineWidth * em, 0};
    const Vec2 extent = ExtentOf(lines) * em + 2.0f * outline;
    const Vec2 corner = (box - extent) * style.alignment;
    layout.bounds = {corner, corner + extent};
    layout.lineCount = static_cast<int>(lines.size());

    float middle = layout.bounds.max.y - LineHeight / 2 * em;
    for (const Line& line : lines) {
        float x = outline.x + (box.x - 2 * outline.x - line.width * em) * style.alignment.x;
        for (const Item& item : line.items) {
            if (&item != line.items.data())
                x += item.kerning * em;
            if (!item.icon.empty())
                layout.icons.push_back(
                    {std::string(item.icon), Rect::Around({x + IconSize / 2 * em, middle}, Vec2{IconSize * em})});
            else if (item.code != ' ')
                layout.letters.push_back({item.code, {x, middle - CapitalHeight / 2 * em}});
            x += item.advance * em;
        }
        middle -= LinePitch * em;
    }
}

} // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
    constexpr float Endless = std::numeric_limits<float>::infinity();
    const std::vector<Item> items = Measure(font, text, style.outlineWidth);
    const std::vector<Line> unwrapped = BreakLines(items, Endless);

    TextLayout layout{.fits = false};
    std::vector<Line> lines;
    for (int step = 0; step <= ShrinkSteps && !layout.fits; ++step) {
        layout.size = style.size * glm::mix(1.0f, TextLayout::SmallestScale, static_cast<float>(step) / ShrinkSteps);
        const Vec2 room{box.x > 0 ? box.x / layout.size - 2 * style.outlineWidth : Endless,
                        box.y > 0 ? box.y / layout.size : Endless};
        const bool wraps = style.wrap && room.y + Tolerance >= LineHeight + LinePitch;
        lines = wraps ? BreakLines(items, room.x) : unwrapped;
        layout.fits = text.empty() || FitsIn(lines, room);
    }
    if (lines.size() > unwrapped.size())
        lines = Balanced(items, std::move(lines));
    Place(layout, lines, style, box);
    return layout;
}
