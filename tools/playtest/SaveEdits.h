#pragma once

// Short cuts to places in the game that would take long to play to.

#include "game/core/SaveData.h"

#include <filesystem>
#include <string>

SaveData NewGameSave(const std::filesystem::path& assetsFolder);

/// As the store keeps it.
std::string TextOf(const SaveData& save);
/// Throws `RecordError` for a text that a load would not take as it stands.
SaveData ParseSave(const std::string& text);

/// A player who has every tab, is past the lessons, and has no popup due at the time `now`.
void MakeVeteran(SaveData& save, std::int64_t now);

/// Puts both sides on a stage counted over all timelines.
void SetStage(SaveData& save, int globalStage);
