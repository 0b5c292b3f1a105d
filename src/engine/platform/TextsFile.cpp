/*
 * Keeps texts as a small SQLite database that is swapped into place whole. Writing builds a draft
 * beside the target, syncs it, renames it over the target and then syncs the folder, in that
 * order. Reading checks the database before it takes anything from it. The generation and its
 * marker travel as the user version and application id, and failures leave as exceptions.
 */
#include "engine/platform/TextsFile.h"

#include "engine/base/Quoted.h"
#include "engine/platform/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace {

/// The library's own errors would name the paths as they are, and the player names the data folder.
void ThrowIf(std::error_code error, std::string_view action, const std::filesystem::path& path) {
    if (error)
        throw std::system_error(error, fmt::format("Cannot {} {}", action, PlainOrQuoted(path.string())));
}

void SyncToDisk(const std::filesystem::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    // Taken before `close`, which may set errno itself.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    ThrowIf(synced ? std::error_code() : std::error_code(error, std::generic_category()), "write", path);
}

} // namespace

void WriteTextsFile(const std::filesystem::path& file, const KeptTexts& kept) {
    const std::filesystem::path draft = file.string() + ".new";
    std::error_code error;
    // A draft left by a run that ended midway already has the table, and CREATE TABLE would fail
    // on it. Removing a draft that does not exist is no error.
    std::filesystem::remove(draft, error);
    ThrowIf(error, "remove", draft);
    {
        Database database(draft);
        // The file is made whole and then put in place, so it needs no journal of its own.
        database.Run("PRAGMA journal_mode = OFF");
        database.Run(fmt::format("PRAGMA user_version = {}", kept.generation).c_str());
        database.Run(fmt::format("PRAGMA application_id = {}", kept.counted ? CountsGenerations : 0).c_str());
        database.Run("CREATE TABLE texts(key TEXT PRIMARY KEY, value TEXT)");
        database.Transaction([&] {
            for (const auto& [key, text] : kept.texts)
                database.Run("INSERT INTO texts(key, value) VALUES (?, ?)", {key, text});
        });
    }
    // Without this, a power cut after the rename could leave the final name on contents that never
    // reached the disk.
    SyncToDisk(draft, O_RDONLY);
    std::filesystem::rename(draft, file, error);
    ThrowIf(error, "put in place", file);
    // The rename changes the folder, not the file, so it lasts only once the folder is synced.
    SyncToDisk(file.parent_path(), O_RDONLY | O_DIRECTORY);
}

KeptTexts ReadTextsFile(const std::filesystem::path& file) {
    Database database(file);
    database.Run("PRAGMA integrity_check", {}, [](auto row) {
        if (row[0] != "ok")
            throw Database::Error("it fails the integrity check", Database::Cause::Damage);
    });
    KeptTexts kept;
    kept.generation = static_cast<std::int32_t>(database.Number("PRAGMA user_version"));
    kept.counted = database.Number("PRAGMA application_id") == CountsGenerations;
    database.Run("SELECT key, value FROM texts", {}, [&](auto row) { kept.texts.emplace(row[0], row[1]); });
    return kept;
}

void RemoveTextsFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    ThrowIf(error, "remove", file);
    SyncToDisk(file.parent_path(), O_RDONLY | O_DIRECTORY);
}
