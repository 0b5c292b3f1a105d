#pragma once

#include "game/content/SkillsDataSO.h"

class Button;

/// A button of the cheats screen that plays a skill once.
struct CheatSkillButton {
    SkillType skillType;
    Button* button;
};
