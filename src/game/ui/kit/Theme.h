#pragma once

#include "engine/graphics/text/TextStyle.h"

/// The colours and text styles of the interface.
namespace Theme {

inline constexpr Color Ink = Rgb(0x2b2140);
inline constexpr Color Cream = Rgb(0xfff3d6);
/// A hollow in a cream panel.
inline constexpr Color Sand = Rgb(0xf0dcb0);
inline constexpr Color Brown = Rgb(0x7a4a2b);
inline constexpr Color Gold = Rgb(0xffe27a);
inline constexpr Color Red = Rgb(0xff5a4e);
inline constexpr Color Yellow = Rgb(0xffc62e);
inline constexpr Color Green = Rgb(0x6fd648);
inline constexpr Color Blue = Rgb(0x3d9bff);
/// The bars along the bottom of the screen.
inline constexpr Color Plum = Rgb(0x4a3a72);
/// Behind a counter that floats over the scene.
inline constexpr Color Shade = WithAlpha(Ink, 0.6f);
/// Behind a popup.
inline constexpr Color Dim = Rgb(0x1c1436, 0.9f);

// Tiles
inline constexpr Color Owned = Rgb(0x8fd0ff);
inline constexpr Color ForSale = Rgb(0xffe08a);
inline constexpr Color Locked = Rgb(0xcfcadd);

/// A price that the player cannot pay.
inline constexpr Color TooDear = Rgb(0xffb3ac);

/// Text with an ink outline, which reads on anything.
constexpr TextStyle Outlined(float size, Color color = White, Vec2 alignment = Anchor::Center) {
    return {.size = size, .color = color, .outlineColor = Ink, .outlineWidth = 0.13f, .alignment = alignment};
}

constexpr TextStyle OnCream(float size, Vec2 alignment = Anchor::Center) {
    return {.size = size, .color = Brown, .alignment = alignment};
}

} // namespace Theme
