#pragma once

#include "game/core/SaveData.h"

#include <set>
#include <string>
#include <vector>

struct Content;

/// Makes a save fit to run on: its lists get the records of `initData` in the same order, and values out of range are
/// brought back into it. Where a field that places the player (the timeline, its stage, the global stage, whether the
/// timeline is completed) does not fit, is among the `unread` places that kept their defaults, or disagrees with the
/// timelines' records, it is taken from those records. All sound progress stays. Returns the fields it changed, and so
/// none for a sound save.
std::vector<std::string> RepairSave(SaveData& save, const SaveData& initData, const Content& content,
                                    std::int64_t deviceTime, const std::set<std::string>& unread = {});

/// Brings each time stamp that lies on a later date than `now` back to `now`, so that one launch with the clock set
/// ahead keeps no daily or timed reward locked for longer than a day. A stamp of today stays, and so does the stamp of
/// a daily allowance (the gift, the quests, the speed boosts) on tomorrow's date: that date's allowance was taken
/// under a clock that has been set back a little since, and the clock coming back to it must not give it again. A
/// daily allowance's stamp further ahead leaves its date in the allowance's latest stamp for the same end. Returns the
/// fields it changed.
std::vector<std::string> RewindFutureStamps(SaveData& save, std::int64_t now);
