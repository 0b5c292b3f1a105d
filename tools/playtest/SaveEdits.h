#pragma once

// Short cuts to places in the game that would take long to play to.

#include "game/core/SaveData.h"

/// A player who has every tab, is past the lessons, and has no popup due at the time `now`.
void MakeVeteran(SaveData& save, std::int64_t now);

/// Puts both sides on a stage counted over all timelines.
void SetStage(SaveData& save, int globalStage);
