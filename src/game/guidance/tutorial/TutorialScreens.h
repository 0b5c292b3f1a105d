#pragma once

#include "game/content/ScreenType.h"

/// What the tutorial asks about the screens.
class TutorialScreens {
public:
    virtual bool HasActiveScreensExcept(ScreenType ignoredType) const = 0;
    /// Whether the unlock popup is showing that skill.
    virtual bool IsAnnouncingSkill(int skillId) const = 0;

protected:
    ~TutorialScreens() = default;
};
