#pragma once

#include "game/content/Character.h"

// What is asked for and what happens in a battle.

/// The player asks for a unit.
struct SpawnCharacterSignal {
    Character CharacterData;
};

struct OnPlayerCharacterSpawnSignal {
    /// The unit type's id.
    int Id = 0;
};

struct OnCharacterDeathSignal {
    /// The unit type's id.
    int Id = 0;
    bool IsEnemy = false;
};

struct BaseDestroySignal {
    bool IsPlayerBase = false;
    /// Seconds that the fall takes.
    float Delay = 0;
};

struct BaseHealthUpgradeSignal {};

/// Once per unit of food.
struct FoodProducedSignal {};

struct CoinCollectedBattleSignal {
    int TotalCoinsCollectedInBattle = 0;
    /// The coins of this pick-up.
    int CollectedCoinsCount = 0;
    /// Seconds until the counter shows the new total.
    float Delay = 0;
};
