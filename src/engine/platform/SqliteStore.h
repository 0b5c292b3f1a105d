#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TextsFile.h"

#include <set>

/// The store in `store.db` of a data folder. Reads are served from memory.
///
/// A damaged file is moved aside and the store starts empty. A commit that fails is logged and tried again, and the
/// file keeps its last good state until then. The log beside the file stays small, and a commit that finds the disk
/// full first gives the log's room back. A file removed or replaced while the game runs is made anew and given all
/// that the store holds.
///
/// Another program may hold the file for a while, as a backup does. A frame's commit never waits for it, and a flush
/// waits a little. What a flush cannot write at once is put whole into `store.db.unsaved` before it waits, and the next
/// start takes that file in before anything else is read, unless the store had taken it in before that run ended.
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
    /// The file at the store's path is not the one that was opened.
    bool IsFileGone() const;
    void Reopen();
    /// Throws when the file cannot be written within `wait`. A flush also folds the log into the file.
    void Write(std::chrono::milliseconds wait, bool flush);
    /// Makes the next commit leave the file holding `texts` and nothing else.
    void Replace(TextsByKey texts);
    void TakeInUnsaved();
    /// Puts all that the store holds into `_unsaved`, if the file lacks any of it, and answers why it could not.
    std::optional<std::string> KeepUnsaved();
    void DropUnsaved();
    /// Makes room on a full disk if it can, and throws if the changes still do not fit.
    void WriteChanges();
    void WriteChangedKeys();
    /// The log holds pages beyond the end of the file.
    bool IsFileBehind();

    FolderLock _lock;
    std::filesystem::path _file;
    std::filesystem::path _unsaved;
    Log& _log;
    std::optional<Database> _database;
    /// The device and number of the file that the database has open.
    std::pair<std::uint64_t, std::uint64_t> _opened{};
    TextsByKey _texts;
    std::set<std::string> _changedKeys;
    bool _flushWanted = false;
    bool _failing = false;
    /// `_unsaved` holds texts that the file lacks, under this number.
    bool _unsavedKept = false;
    std::int32_t _unsavedNumber = 0;
    /// The file's user version: the number of the last texts from `_unsaved` that it took in.
    std::int32_t _takenIn = 0;
    int _commitsUntilRetry = 0;
};
