#pragma once

// The rules keep every unit on one line, where a fight piles them on one spot. Each is drawn at a place of its own
// beside that spot, which ranges and targeting never see.

#include "engine/base/Math.h"
#include "game/battle/characters/BattleSide.h"

/// The best place that no ally of the unit's kind holds; melee and ranged units fight apart, so each have their own.
/// A small unit likes the middle and the near side of the road, and a bulky one the far side, where it hides nobody.
int FreeCrowdPlace(const CharacterController& unit, const CharacterList& allies);

/// From a unit's position to where it is drawn, in world units, for a unit that faces right.
Vec2 CrowdOffset(const CharacterController& unit);
