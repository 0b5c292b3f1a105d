#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Texts by key, kept whole in a file of their own.
using TextsByKey = std::map<std::string, std::string>;

/// Replaces the file in one step: whenever the process stops, the file holds either all of the old texts or all of
/// the new, and once this returns the new ones are on the disk. Throws when it cannot.
void WriteTextsFile(const std::filesystem::path& file, const TextsByKey& texts);
/// Throws a `Database::Error` when the file cannot be read, or is damaged.
TextsByKey ReadTextsFile(const std::filesystem::path& file);
/// Once this returns, the file is gone for good. Throws when it cannot be removed.
void RemoveTextsFile(const std::filesystem::path& file);
