#pragma once

/// The pooled visual effects.
enum class VFXType {
    /// The coin that flies from a killed enemy.
    EnemyDeath,
    CoinEffect,
    HitEffect,
    DeathEffect,
    MenuCoinEffect,
    MenuCrystalEffect,
    DodgeEffect,
    CriticalHitEffect,
    BaseHealEffect,
};
