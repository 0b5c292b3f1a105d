#pragma once

#include "game/content/SkillsDataSO.h"

// Equipping and using skills.

/// Equips a skill for the next battle.
struct SetSkillSignal {
    ::Skill Skill;
};

struct UseSkillSignal {
    Skill UsedSkill;
};

/// A skill's animation is over.
struct EndSkillSignal {};

/// The player may have reached a new skill.
struct CheckSkillsUnlockSignal {};
