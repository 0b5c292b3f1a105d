#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

using TextsByKey = std::map<std::string, std::string>;

/// Texts by key, kept whole in a file of their own, with a number that tells them from the texts kept before.
struct KeptTexts {
    TextsByKey texts;
    std::int32_t number = 0;
};

/// Replaces the file in one step: whenever the process stops, the file holds either all of the old texts or all of
/// the new, and once this returns the new ones are on the disk. Throws when it cannot.
void WriteTextsFile(const std::filesystem::path& file, const KeptTexts& kept);
/// Throws a `Database::Error` when the file cannot be read, or is damaged.
KeptTexts ReadTextsFile(const std::filesystem::path& file);
/// Once this returns, the file is gone for good. Throws when it cannot be removed.
void RemoveTextsFile(const std::filesystem::path& file);
