#pragma once

// The rules keep every unit on one line, where a fight piles them on one spot. Each is drawn at a place of its own
// beside that spot, which ranges and targeting never see.

#include "game/battle/characters/BattleSide.h"

/// The first place that none of these units holds. The low ones are in the middle of the road, so a duel is face to
/// face.
int FreeCrowdPlace(const CharacterList& allies);

/// From a unit's position to where it is drawn, in world units, for a unit that faces right.
Vec2 CrowdOffset(int place);
