#pragma once

#include "engine/graphics/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

class Font;

/// A text broken into lines and placed in a box whose bottom left corner is the origin. It needs no renderer.
struct TextLayout {
    /// A text shrinks to fit its box, down to this share of its size.
    static constexpr float SmallestScale = 0.7f;

    struct Letter {
        char32_t code = 0;
        /// On the baseline.
        Vec2 pen{0};
    };

    /// What a `<sprite name="x">` tag became.
    struct Icon {
        std::string name;
        Rect box;
    };

    std::vector<Letter> letters;
    std::vector<Icon> icons;
    /// The em after shrinking.
    float size = 0;
    /// Around all lines, with the outline.
    Rect bounds;
    int lineCount = 0;
    bool fits = true;
};

/// The text is UTF-8. A box of no width, or of no height, sets no limit that way.
TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Vec2 box);
