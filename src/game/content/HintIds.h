#pragma once

/// The hints that the game shows, by their position in the catalogue.
namespace HintIds {
inline constexpr int QuestPanel = 0;
inline constexpr int UpgradesTab = 1;
/// `EvolutionSubTab` follows it.
inline constexpr int UpgradesTabForEvolution = 2;
inline constexpr int EvolutionSubTab = 3;
inline constexpr int FirstCardShowButton = 4;
inline constexpr int ShopTab = 5;
inline constexpr int Count = 6;
} // namespace HintIds
