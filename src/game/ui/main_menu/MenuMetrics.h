#pragma once

#include "engine/scene/Placement.h"

/// How the main menu shares out the screen's height, in canvas units.
namespace MenuMetrics {
/// The counters and the title ribbon.
inline constexpr float TopHeight = 204;
inline constexpr float TabsHeight = 124;
/// How far the selected tab stands above the others.
inline constexpr float SelectedTabRise = 22;
inline constexpr float SubTabsHeight = 92;

/// The spawn panel takes a share of the height, so that it stays below the road on a short screen.
inline constexpr float SpawnPanelShare = 0.12f;
inline constexpr float SpawnPanelExtra = 68;
inline constexpr Placement SpawnPanel{.anchorMin = Anchor::BottomLeft,
                                      .anchorMax = {1, SpawnPanelShare},
                                      .pivot = Anchor::Bottom,
                                      .size = {0, SpawnPanelExtra}};

/// A box whose centre is `position` away from the left end, the middle or the right end of that panel's top edge.
constexpr Placement OnSpawnPanel(Vec2 side, Vec2 position, Vec2 size) {
    return At({side.x, SpawnPanelShare}, {position.x, position.y + SpawnPanelExtra}, size);
}
} // namespace MenuMetrics
