#pragma once

/// The tabs of the bottom bar. Saves store the numbers.
enum class MainButtonType { Battle, Timeline, Upgrades, Cards, Shop, BaseUpgrades };
