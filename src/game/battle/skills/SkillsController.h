#pragma once

#include "game/content/SkillsDataSO.h"

class SkillsController {
public:
    void Init() {}
    void Dispose() {}
    void Reset() {}
    void DestroySkill() {}
    void UpdateSkillsWidget() {}
    void UpdateSkillOnFightStarted() {}
    void CheatSkillUse(SkillType) {}
};
