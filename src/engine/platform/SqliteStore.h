#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/KeyValueStore.h"

#include <map>
#include <set>

/// The store in `store.db` of a data folder. Reads are served from memory.
///
/// A damaged file is moved aside and the store starts empty. A commit that fails is logged and tried again, and the
/// file keeps its last good state until then. The log beside the file stays small, and a commit that finds the disk
/// full first gives the log's room back.
class SqliteStore final : public KeyValueStore {
public:
    /// Throws when the folder cannot be used, or another copy of the game has it.
    SqliteStore(const std::filesystem::path& folder, Log& log);

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, std::string value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override { _flushWanted = true; }
    void Commit() override;

private:
    void Open();
    void Load();
    void MoveAside(std::string_view reason);
    /// Makes room on a full disk if it can, and throws if the changes still do not fit.
    void WriteChanges();
    void WriteChangedKeys();
    /// The log holds pages beyond the end of the file.
    bool IsFileBehind();

    FolderLock _lock;
    std::filesystem::path _file;
    Log& _log;
    std::optional<Database> _database;
    std::map<std::string, std::string> _texts;
    std::set<std::string> _changedKeys;
    bool _flushWanted = false;
    bool _failing = false;
    int _commitsUntilRetry = 0;
};
