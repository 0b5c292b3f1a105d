#pragma once

/// The pages of the main menu, and the sub-tabs that open them. Saves store the numbers.
enum class MainMenuSubScreenType { Battle, Timeline, Upgrades, Evolution, Cards, Shop, Skills, BaseUpgrade };
