#pragma once

/// What a daily quest counts. `SpawnUnitsLevel` counts the spawns of one unit type.
enum class QuestType { None, CollectCoins, DefeatEnemies, SpawnUnits, ProduceFood, WatchAds, SpawnUnitsLevel };
