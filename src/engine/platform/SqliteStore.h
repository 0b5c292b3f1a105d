#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TextsFileWriter.h"

#include <set>
#include <vector>

/// The store in `store.db` of a data folder. Reads are served from memory.
///
/// A damaged file is moved aside and the store starts empty. A commit that fails is logged and tried again, and the
/// file keeps its last good state until then. The log beside the file stays small, and a commit that finds the disk
/// full first gives the log's room back. A file removed or replaced while the game runs is made anew and given all
/// that the store holds.
///
/// Another program may hold the file for a while, as a backup does. A frame's commit never waits for it, and a flush
/// waits a little. Meanwhile all that the file would hold is kept whole in `store.db.unsaved`, which a thread of its
/// own rewrites after each frame that changed the texts, so that a killed game loses nothing that it had committed; a
/// flush writes it before it waits. The next start takes that file in before anything else is read, if it is newer
/// than the store: texts kept after the store last took some in are of the next generation, and the store notes the
/// generation of those that it takes in. A store that an older version of the game wrote takes in kept texts of any
/// number but the one it holds, and starts the count at its first commit.
class SqliteStore final : public KeyValueStore {
public:
    /// Texts kept beside the file are taken in only if they hold each of `lastingKeys`, which the game writes at its
    /// first start and holds ever after. Throws when the folder cannot be used, or another copy of the game has it.
    SqliteStore(const std::filesystem::path& folder, Log& log, std::vector<std::string> lastingKeys = {});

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
    /// Throws when the kept texts cannot be read, or cannot be all that the store held.
    KeptTexts ReadUnsaved() const;
    void MoveUnsavedAside(std::string_view reason);
    /// Hands all that the store holds to `_unsavedWriter`, if the file lacks any of it and the writer has not got it
    /// yet. Does not wait.
    void KeepUnsavedSoon();
    /// The same, but hands them over even if the writer has them, waits until they are on the disk, and answers why
    /// they could not be put there.
    std::optional<std::string> KeepUnsaved();
    void DropUnsaved();
    void ReportUnsavedFailure();
    /// Makes room on a full disk if it can, and throws if the changes still do not fit.
    void WriteChanges();
    void WriteChangedKeys();
    /// The log holds pages beyond the end of the file.
    bool IsFileBehind();

    FolderLock _lock;
    std::filesystem::path _file;
    std::filesystem::path _unsaved;
    Log& _log;
    std::vector<std::string> _lastingKeys;
    std::optional<Database> _database;
    /// The device and number of the file that the database has open.
    std::pair<std::uint64_t, std::uint64_t> _opened{};
    TextsByKey _texts;
    std::set<std::string> _changedKeys;
    bool _flushWanted = false;
    bool _failing = false;
    /// The last commit failed because another connection held the file.
    bool _held = false;
    /// `_unsaved` holds, or is about to hold, texts that the file lacks, of this generation.
    bool _unsavedKept = false;
    std::int32_t _unsavedGeneration = 0;
    /// The texts changed since they were last handed to `_unsavedWriter`.
    bool _unsavedBehind = false;
    /// The file's user version: the generation of the last kept texts that it took in.
    std::int32_t _generation = 0;
    /// Whether `_generation` counts generations, or is a number that an older version of the game left.
    bool _counted = false;
    int _commitsUntilRetry = 0;
    TextsFileWriter _unsavedWriter{_unsaved};
};
