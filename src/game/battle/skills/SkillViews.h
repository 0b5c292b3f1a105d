#pragma once

#include "game/battle/skills/SkillViewBase.h"

/// Makes the hidden view that has the effect of the skill's type, at the world's origin.
SkillViewBase& CreateSkillView(const BattleServices& services, const Skill& skill);
