#pragma once

#include "game/content/Character.h"

#include <deque>
#include <vector>

class Assets;
class Log;
struct BalanceData;
struct LevelTimeLinesDataSO;

/// The unit types of every timeline, and the downloaded balance that may stand in for them.
class CharactersDataSO {
public:
    /// By timeline, then by unit id.
    using Table = std::vector<std::vector<Character>>;

    CharactersDataSO() = default;
    explicit CharactersDataSO(Table authored) : _authored(std::move(authored)) {}

    /// Serves the override while there is one. An unknown timeline reads as the first.
    /// The record stays valid for as long as this catalogue, whatever is downloaded later.
    const Character& GetCharacterData(int id, int timeLineId) const;
    const Table& Authored() const { return _authored; }

    bool IsBalanceOverriden() const { return !_overrides.empty(); }
    /// Applies all of the downloaded units, or logs why the battle could not run on them, changes nothing and
    /// answers false.
    bool OverrideData(const BalanceData& balance, const LevelTimeLinesDataSO& timeLines, Assets& assets, Log& log);

private:
    Table _authored;
    /// The last is in force. Units on the field may still refer to an earlier one.
    std::deque<Table> _overrides;
};
