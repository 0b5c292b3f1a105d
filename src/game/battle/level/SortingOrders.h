#pragma once

/// The layers of the world, from back to front.
namespace SortingOrders {
inline constexpr int Scenery = -20;
inline constexpr int Clouds = -19;
inline constexpr int SkillBacks = -13;
inline constexpr int BaseBacks = -12;
inline constexpr int Remains = -11;
/// Units and the front walls of the bases. Among these, the sorting depth is how far down the screen a thing stands.
inline constexpr int Lane = -7;
inline constexpr int SkillFronts = -6;
inline constexpr int Shots = -5;
inline constexpr int Effects = -4;
inline constexpr int Bars = -3;
} // namespace SortingOrders
