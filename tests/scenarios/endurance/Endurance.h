#pragma once

// What the tests that mistreat the game have in common.

#include "game/core/SaveData.h"

/// The sanitizers slow the game down so much that the long series play only a share of their cases under them.
inline constexpr bool IsSanitized = IS_SANITIZED;

enum class Career { Early, Middle, Completed };

/// A new game; a rich player half way, with every popup due; or the same at the game's end.
SaveData SaveAt(Career career);
