#pragma once

/// How the main menu shares out the screen's height, in canvas units.
namespace MenuMetrics {
/// The counters and the title ribbon.
inline constexpr float TopHeight = 204;
inline constexpr float TabsHeight = 124;
/// How far the selected tab stands above the others.
inline constexpr float SelectedTabRise = 22;
inline constexpr float SubTabsHeight = 92;
} // namespace MenuMetrics
