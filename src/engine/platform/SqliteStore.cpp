#include "engine/platform/SqliteStore.h"

namespace {

/// About a second.
constexpr int CommitsBetweenRetries = 60;

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, Log& log)
    : _lock(folder), _file(folder / "store.db"), _log(log) {
    try {
        Open();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.what()));
    }
}

void SqliteStore::Open() {
    try {
        Load();
    } catch (const Database::Error& error) {
        if (!error.damage)
            throw;
        MoveAside(error.what());
        Load();
    }
}

void SqliteStore::Load() {
    _texts.clear();
    _database.emplace(_file);
    _database->Run("PRAGMA integrity_check", {}, [](auto row) {
        if (row[0] != "ok")
            throw Database::Error("it fails the integrity check", true);
    });
    if (_database->IsReadOnly())
        throw Database::Error("its header forbids writing", true);
    _database->Run("PRAGMA journal_mode = WAL");
    _database->Run("PRAGMA synchronous = NORMAL");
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
    _log.Warning("The store is damaged ({}). It was moved to {}, and the game starts anew", reason, aside);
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
    try {
        WriteChanges();
        if (flush || _failing)
            _database->Run("PRAGMA wal_checkpoint(PASSIVE)");
        if (std::exchange(_failing, false))
            _log.Info("{} can be written again", _file.string());
    } catch (const Database::Error& error) {
        if (!std::exchange(_failing, true))
            _log.Error("Cannot write {}: {}. The game keeps trying", _file.string(), error.what());
        _commitsUntilRetry = CommitsBetweenRetries;
    }
}

void SqliteStore::WriteChanges() {
    if (_changedKeys.empty())
        return;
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
