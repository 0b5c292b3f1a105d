#pragma once

#include "game/content/ScreenType.h"

// Showing and hiding screens, and opening pages of the main menu.

struct ShowScreenSignal {
    ScreenType ScreenToShow = ScreenType::None;
};

struct HideScreenSignal {
    ScreenType ScreenToHide = ScreenType::None;
};

struct ScreenOpenedSignal {
    ScreenType OpenedScreen = ScreenType::None;
};

struct ScreenClosedSignal {
    ScreenType ClosedScreen = ScreenType::None;
};

struct OpenCardsScreenSignal {};
struct OpenShopSignal {};
struct OpenSkillScreenSignal {};
struct OpenTimeLineScreenSignal {};
