#pragma once

#include "engine/base/Random.h"
#include "game/core/SaveData.h"

#include <string>

/// The stored text of a save as an earlier version of the game would have written it, without what came later.
std::string TextOfVersion(const SaveData& save, int version);

/// The text of a save with something wrong: cut short, a byte changed, or values and lists that are missing, of the
/// wrong type, or out of range.
std::string Mutate(std::string text, Random& random);
