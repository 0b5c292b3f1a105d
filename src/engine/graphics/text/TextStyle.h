#pragma once

#include "engine/scene/Placement.h"

/// How a text looks, and how it lies in its box.
struct TextStyle {
    /// The em, in the node's units. Capitals are 0.71 of it tall, and lines are 1.2 of it apart.
    float size = 32;
    /// Of the letters. Inline sprites take only its alpha.
    Color color = White;
    Color outlineColor = Black;
    /// As a share of `size`; 0 for none, and about 0.13 for a cartoon look. It is a little heavier below the letters.
    float outlineWidth = 0;
    /// A point of the box, such as `Anchor::Left`.
    Vec2 alignment = Anchor::Center;
    /// Breaks lines at blanks where the box is tall enough for that. A line break in the text always breaks.
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};
