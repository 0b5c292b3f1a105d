#pragma once

// What a battle relies on in the templates of its units, shots, bases, sceneries, effects and skills.

#include "game/content/checks/ContentReport.h"

class Assets;
struct Content;

/// Every template reads, names files that exist, and asks only for hit effects that there are.
void CheckBattleTemplates(const Content& content, Assets& assets, ContentReport& report);
/// Every base and cloud file has its pieces, and every skill's clips last long enough.
void CheckBattleArt(const Content& content, Assets& assets, ContentReport& report);
