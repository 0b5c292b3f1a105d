#pragma once

#include <vector>

class CharacterController;
class LevelBaseBuilding;

using CharacterList = std::vector<CharacterController*>;

/// The battle as one side's units see it. All of it belongs to the level.
struct BattleSide {
    bool isEnemy = false;
    LevelBaseBuilding* ownBase = nullptr;
    /// This and `enemies` are those of the opposing side, whichever that is.
    LevelBaseBuilding* enemyBase = nullptr;
    const CharacterList* allies = nullptr;
    const CharacterList* enemies = nullptr;
};
