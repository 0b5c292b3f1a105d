#include "engine/platform/SqliteStore.h"

#include "engine/base/Quoted.h"

#include <charconv>

namespace {

/// About a second.
constexpr int CommitsBetweenRetries = 60;
/// The log is folded into the file once it holds that many pages, about forty saves, and is cut back to that size,
/// so that it never takes much more of the disk.
constexpr int PageBytes = 4096;
constexpr int LogPages = 128;
constexpr int LogBytes = LogPages * PageBytes;
/// How long a commit waits for another process, such as a backup, to let go of the file. A frame waits little,
/// since it tries again a second later; a flush, at quitting or going to the background, is the last chance.
constexpr std::chrono::milliseconds FrameWait(100);
constexpr std::chrono::milliseconds FlushWait(2000);

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, Log& log)
    : _lock(folder), _file(folder / "store.db"), _log(log) {
    try {
        Open();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}", PlainOrQuoted(folder.string()), error.what()));
    }
}

void SqliteStore::Open() {
    try {
        Load();
    } catch (const Database::Error& error) {
        if (error.cause != Database::Cause::Damage)
            throw;
        MoveAside(error.what());
        Load();
    }
}

void SqliteStore::Load() {
    _texts.clear();
    _database.emplace(_file);
    _database->SetBusyTimeout(FlushWait);
    _database->Run("PRAGMA integrity_check", {}, [](auto row) {
        if (row[0] != "ok")
            throw Database::Error("it fails the integrity check", Database::Cause::Damage);
    });
    if (_database->IsReadOnly())
        throw Database::Error("its header forbids writing", Database::Cause::Damage);
    // The size of a page can only be chosen before the log is.
    _database->Run(fmt::format("PRAGMA page_size = {}", PageBytes).c_str());
    _database->Run("PRAGMA journal_mode = WAL");
    _database->Run("PRAGMA synchronous = NORMAL");
    _database->Run(fmt::format("PRAGMA wal_autocheckpoint = {}", LogPages).c_str());
    _database->Run(fmt::format("PRAGMA journal_size_limit = {}", LogBytes).c_str());
    _database->Run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)");
    _database->Run("SELECT key, value FROM store", {}, [this](auto row) { _texts.emplace(row[0], row[1]); });
}

void SqliteStore::MoveAside(std::string_view reason) {
    if (_database)
        _database->KeepJournal();
    _database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (const std::string part = _file.string() + suffix; std::filesystem::exists(part))
            std::filesystem::rename(part, aside + suffix);
    _log.Warning("The store is damaged ({}). It was moved to {}, and the game starts anew", reason,
                 PlainOrQuoted(aside));
}

std::optional<std::string> SqliteStore::Get(const std::string& key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::Set(const std::string& key, std::string value) {
    _texts[key] = std::move(value);
    _changedKeys.insert(key);
}

void SqliteStore::Delete(const std::string& key) {
    if (_texts.erase(key))
        _changedKeys.insert(key);
}

void SqliteStore::DeleteAll() {
    for (const auto& [key, text] : std::exchange(_texts, {}))
        _changedKeys.insert(key);
}

void SqliteStore::Commit() {
    const bool flush = std::exchange(_flushWanted, false);
    if (!flush && (_failing ? --_commitsUntilRetry > 0 : _changedKeys.empty()))
        return;
    _database->SetBusyTimeout(flush ? FlushWait : FrameWait);
    try {
        WriteChanges();
        if (flush || _failing || IsFileBehind())
            _database->Run("PRAGMA wal_checkpoint(PASSIVE)");
        if (std::exchange(_failing, false))
            _log.Info("{} can be written again", PlainOrQuoted(_file.string()));
    } catch (const Database::Error& error) {
        if (!std::exchange(_failing, true))
            _log.Error("Cannot write {}: {}. The game keeps trying", PlainOrQuoted(_file.string()), error.what());
        _commitsUntilRetry = CommitsBetweenRetries;
    }
}

void SqliteStore::WriteChanges() {
    if (_changedKeys.empty())
        return;
    try {
        WriteChangedKeys();
    } catch (const Database::Error& error) {
        if (error.cause != Database::Cause::NoRoom)
            throw;
        // What fills the disk may be the log itself. Folded into the file and cut off, it makes room.
        _database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        WriteChangedKeys();
    }
}

// Once the file is as large as what it holds, folding the log in takes no more room, and even a disk that the log
// has filled can have the log cut off. The file only grows when the texts do, so this is seldom.
bool SqliteStore::IsFileBehind() {
    std::uintmax_t pages = 0;
    _database->Run("PRAGMA page_count", {},
                   [&](auto row) { std::from_chars(row[0].data(), row[0].data() + row[0].size(), pages); });
    return pages * PageBytes > std::filesystem::file_size(_file);
}

void SqliteStore::WriteChangedKeys() {
    _database->Transaction([this] {
        for (const std::string& key : _changedKeys) {
            if (const auto found = _texts.find(key); found != _texts.end())
                _database->Run("INSERT OR REPLACE INTO store(key, value) VALUES (?, ?)", {key, found->second});
            else
                _database->Run("DELETE FROM store WHERE key = ?", {key});
        }
    });
    _changedKeys.clear();
}
