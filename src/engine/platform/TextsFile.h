#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

using TextsByKey = std::map<std::string, std::string>;

/// Put in the application id of a file, kept texts or store, whose user version counts generations. A version of the
/// game before the count put there 0 or a random number instead.
inline constexpr std::int32_t CountsGenerations = 0x45706f63;

/// Texts by key, kept whole in a file of their own. Their generation is above that of any texts kept before them, so
/// that older ones can be told from newer, if `counted`; texts kept by a version of the game before the count carry 0
/// or a random number.
struct KeptTexts {
    TextsByKey texts;
    std::int32_t generation = 0;
    bool counted = false;
};

/// Replaces the file in one step: whenever the process stops, the file holds either all of the old texts or all of
/// the new, and once this returns the new ones are on the disk. Throws when it cannot.
void WriteTextsFile(const std::filesystem::path& file, const KeptTexts& kept);
/// Throws a `Database::Error` when the file cannot be read, or is damaged.
KeptTexts ReadTextsFile(const std::filesystem::path& file);
/// Once this returns, the file is gone for good. Throws when it cannot be removed.
void RemoveTextsFile(const std::filesystem::path& file);
