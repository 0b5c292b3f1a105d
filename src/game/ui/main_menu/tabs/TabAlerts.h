#pragma once

#include "game/content/MainButtonType.h"
#include "game/content/MainMenuSubScreenType.h"

class SharedData;

// Whether a tab shows its badge: it is open, and there is something to do behind it.

bool HasAlert(const SharedData& sharedData, MainButtonType tab);
bool HasAlert(const SharedData& sharedData, MainMenuSubScreenType subTab);
