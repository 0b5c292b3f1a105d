#pragma once

// What sets the enemy apart from the player. Art and templates are authored for the player, who faces right.

#include "engine/assets/Palette.h"
#include "engine/base/Math.h"

inline Palette SidePalette(bool isEnemy) {
    return isEnemy ? Palette{{0x3d9bff, 0xff5a4e}, {0x2468d6, 0xc9323d}, {0x8fc9ff, 0xffa79f}} : Palette{};
}

inline Color SideColor(bool isEnemy) {
    return Rgb(isEnemy ? 0xff5a4e : 0x3d9bff);
}

/// An authored offset, mirrored for the enemy.
inline Vec2 ForSide(Vec2 offset, bool isEnemy) {
    return {isEnemy ? -offset.x : offset.x, offset.y};
}

/// The navigation graph that a side's units walk on.
inline int SideGraph(bool isEnemy) {
    return isEnemy ? 0 : 1;
}
