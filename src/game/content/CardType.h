#pragma once

/// The stat cards. Saves store the numbers.
enum class CardType {
    None,
    Damage,
    HP,
    MovementSpeed,
    AttackSpeed,
    BaseRepair,
    CritChance,
    DodgeChance,
    WinCoinsMultiplier
};
