#pragma once

/// What a skill can leave on a unit.
enum class StatusEffectType { None, Stun, Smoke, PotionAttackForce, PeriodicHeal, Poison };
