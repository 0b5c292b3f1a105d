#include "engine/platform/SqliteStore.h"

#include "engine/base/Quoted.h"

#include <sys/stat.h>

#include <limits>

namespace {

/// About a second.
constexpr int CommitsBetweenRetries = 60;
/// The log is folded into the file once it holds that many pages, about forty saves, and is cut back to that size,
/// so that it never takes much more of the disk.
constexpr int PageBytes = 4096;
constexpr int LogPages = 128;
constexpr int LogBytes = LogPages * PageBytes;
/// How long a commit waits for another process, such as a backup, to let go of the file. A frame does not wait at
/// all, since it tries again a second later; a flush, at quitting or going to the background, waits a little, and
/// then keeps what it could not write beside the file.
constexpr std::chrono::milliseconds FrameWait(0);
constexpr std::chrono::milliseconds FlushWait(2000);

/// The device and number of a file, or none if there is no file at the path.
std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

std::string FreeNameBeside(const std::filesystem::path& file, std::string_view what) {
    std::string name;
    for (int number = 1; name.empty() || std::filesystem::exists(name); ++number)
        name = fmt::format("{}.{}-{}", file.string(), what, number);
    return name;
}

/// Of texts kept after a store of `generation` took in the last ones. A store that has not counted them yet starts the
/// count, at a generation unlike its old number. Two billion are more than any player's share of stores held by other
/// programs.
std::int32_t NextGeneration(std::int32_t generation, bool counted) {
    if (!counted)
        return generation == 1 ? 2 : 1;
    return generation < std::numeric_limits<std::int32_t>::max() ? generation + 1 : generation;
}

/// Whether `kept` is newer than a store of `generation`. Once a version of the game that counts generations has written
/// the store, texts kept before the count are older. Before, the store held the number of the last kept texts that it
/// took in, or 0, and a version of the game that numbered none kept them with 0.
bool IsNewer(const KeptTexts& kept, std::int32_t generation, bool counted) {
    if (counted)
        return kept.counted && kept.generation > generation;
    return kept.generation == 0 || kept.generation != generation;
}

bool IsHeld(const std::exception& error) {
    const auto* failure = dynamic_cast<const Database::Error*>(&error);
    return failure && failure->cause == Database::Cause::Busy;
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, Log& log, std::vector<std::string> lastingKeys)
    : _lock(folder), _file(folder / "store.db"), _unsaved(folder / "store.db.unsaved"), _log(log),
      _lastingKeys(std::move(lastingKeys)) {
    try {
        Open();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot use {}: {}", PlainOrQuoted(_file.string()), error.what()));
    }
    TakeInUnsaved();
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
    _generation = static_cast<std::int32_t>(_database->Number("PRAGMA user_version"));
    _counted = _database->Number("PRAGMA application_id") == CountsGenerations;
    _opened = Identity(_file).value_or(_opened);
}

void SqliteStore::MoveAside(std::string_view reason) {
    if (_database)
        _database->KeepJournal();
    _database.reset();
    const std::string aside = FreeNameBeside(_file, "damaged");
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
    _unsavedBehind = true;
}

void SqliteStore::Delete(const std::string& key) {
    if (_texts.erase(key)) {
        _changedKeys.insert(key);
        _unsavedBehind = true;
    }
}

void SqliteStore::DeleteAll() {
    _unsavedBehind = _unsavedBehind || !_texts.empty();
    for (const auto& [key, text] : std::exchange(_texts, {}))
        _changedKeys.insert(key);
}

void SqliteStore::Commit() {
    ReportUnsavedFailure();
    const bool flush = std::exchange(_flushWanted, false);
    if (!flush && _failing && --_commitsUntilRetry > 0) {
        // Each change, such as a battle's result, is kept aside as soon as it is made, so a kill loses none of them.
        if (_held)
            KeepUnsavedSoon();
        return;
    }
    if (!flush && !_failing && _changedKeys.empty() && !_unsavedKept)
        return;
    std::optional<std::string> unkept;
    try {
        try {
            Write(FrameWait, flush);
        } catch (const std::exception&) {
            if (!flush)
                throw;
            // However the game ends while the flush waits, the next start finds beside the file what it lacks.
            unkept = KeepUnsaved();
            Write(FlushWait, flush);
        }
        _held = false;
        if (std::exchange(_failing, false))
            _log.Warning("{} can be written again", PlainOrQuoted(_file.string()));
    } catch (const std::exception& error) {
        const bool first = !std::exchange(_failing, true);
        _commitsUntilRetry = CommitsBetweenRetries;
        _held = IsHeld(error);
        if (_held && !flush)
            KeepUnsavedSoon();
        if (flush && !_changedKeys.empty() && unkept)
            _log.Error(
                "Cannot write {} ({}), nor {} ({}). What changed since the last commit is lost if the game ends now",
                PlainOrQuoted(_file.string()), error.what(), PlainOrQuoted(_unsaved.string()), *unkept);
        else if (flush && !_changedKeys.empty())
            _log.Error("Cannot write {}: {}. All that it would hold is kept in {}, which the next start takes in",
                       PlainOrQuoted(_file.string()), error.what(), PlainOrQuoted(_unsaved.string()));
        else if (first && _held)
            _log.Error("Cannot write {}: {}. The game keeps trying, and keeps all that it would hold in {} meanwhile",
                       PlainOrQuoted(_file.string()), error.what(), PlainOrQuoted(_unsaved.string()));
        else if (first)
            _log.Error("Cannot write {}: {}. The game keeps trying", PlainOrQuoted(_file.string()), error.what());
    }
}

void SqliteStore::Write(std::chrono::milliseconds wait, bool flush) {
    if (!_database || IsFileGone())
        Reopen();
    _database->SetBusyTimeout(wait);
    // The kept texts may go only once what replaces them has reached the disk.
    if (_unsavedKept)
        _database->Run("PRAGMA synchronous = FULL");
    WriteChanges();
    if (flush || _failing || IsFileBehind())
        _database->Run("PRAGMA wal_checkpoint(PASSIVE)");
    if (_unsavedKept)
        DropUnsaved();
}

bool SqliteStore::IsFileGone() const {
    return Identity(_file) != _opened;
}

void SqliteStore::Reopen() {
    if (_database)
        _log.Warning("{} was removed or replaced while the game ran. It is made anew with all that the game holds",
                     PlainOrQuoted(_file.string()));
    // Closing folds the log into the old file and removes it, so that the new file cannot take it for its own.
    _database.reset();
    TextsByKey held = std::move(_texts);
    try {
        Open();
    } catch (...) {
        _database.reset();
        _texts = std::move(held);
        throw;
    }
    Replace(std::move(held));
}

void SqliteStore::Replace(TextsByKey texts) {
    for (const TextsByKey* each : {&_texts, &texts})
        for (const auto& [key, text] : *each)
            _changedKeys.insert(key);
    _texts = std::move(texts);
}

void SqliteStore::TakeInUnsaved() {
    if (!std::filesystem::exists(_unsaved))
        return;
    KeptTexts kept;
    try {
        kept = ReadUnsaved();
    } catch (const std::exception& error) {
        MoveUnsavedAside(error.what());
        return;
    }
    // The store took them in, or newer ones, and the run ended before it could remove them; or they are older still.
    if (!IsNewer(kept, _generation, _counted)) {
        _log.Info("{} is no newer than the store, and is removed", PlainOrQuoted(_unsaved.string()));
        _unsavedWriter.Remove();
        return;
    }
    _log.Info("Took in {}, which the last run could not write to the store", PlainOrQuoted(_unsaved.string()));
    // Texts that an older version of the game kept are given the count's first generation.
    _unsavedGeneration = kept.counted ? kept.generation : NextGeneration(_generation, _counted);
    _unsavedKept = true;
    Replace(std::move(kept.texts));
    // Should the store still be held by another program, the texts stay kept until a later frame has written them.
    Commit();
}

KeptTexts SqliteStore::ReadUnsaved() const {
    KeptTexts kept = ReadTextsFile(_unsaved);
    // The store always holds something, and these, from the first commit on.
    if (kept.texts.empty())
        throw std::runtime_error("it holds no texts");
    for (const std::string& key : _lastingKeys)
        if (!kept.texts.contains(key))
            throw std::runtime_error(fmt::format("it lacks {}", Quoted(key)));
    return kept;
}

void SqliteStore::MoveUnsavedAside(std::string_view reason) {
    const std::string aside = FreeNameBeside(_unsaved, "damaged");
    std::error_code ignored;
    std::filesystem::rename(_unsaved, aside, ignored);
    _log.Warning("{} cannot be used ({}). It was moved to {}, and the store is taken as it is",
                 PlainOrQuoted(_unsaved.string()), reason, PlainOrQuoted(aside));
}

void SqliteStore::KeepUnsavedSoon() {
    if (_changedKeys.empty() || !std::exchange(_unsavedBehind, false))
        return;
    if (!_unsavedKept)
        _unsavedGeneration = NextGeneration(_generation, _counted);
    _unsavedKept = true;
    _unsavedWriter.Write({_texts, _unsavedGeneration, true});
}

std::optional<std::string> SqliteStore::KeepUnsaved() {
    // Also when the writer has them already, since its last try may have failed.
    _unsavedBehind = true;
    KeepUnsavedSoon();
    return _unsavedKept ? _unsavedWriter.Finish() : std::nullopt;
}

void SqliteStore::DropUnsaved() {
    _unsavedWriter.Remove();
    _unsavedKept = false;
    _database->Run("PRAGMA synchronous = NORMAL");
}

void SqliteStore::ReportUnsavedFailure() {
    const auto failure = _unsavedWriter.NewFailure();
    if (!failure)
        return;
    if (_unsavedKept)
        _log.Error("Cannot write {} ({}). What {} lacks is lost if the game ends now", PlainOrQuoted(_unsaved.string()),
                   *failure, PlainOrQuoted(_file.string()));
    else
        _log.Warning("Cannot remove {} ({}). The next start removes it", PlainOrQuoted(_unsaved.string()), *failure);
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
    const auto pages = static_cast<std::uintmax_t>(_database->Number("PRAGMA page_count"));
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(_file, error);
    return !error && pages * PageBytes > bytes;
}

void SqliteStore::WriteChangedKeys() {
    // The count starts at the first commit to a store that an older version of the game wrote.
    const std::int32_t generation = _unsavedKept ? _unsavedGeneration : _counted ? _generation : 0;
    _database->Transaction([&] {
        // Should the game end before the kept texts are removed, the next start sees that the store has them.
        if (_unsavedKept || !_counted) {
            _database->Run(fmt::format("PRAGMA user_version = {}", generation).c_str());
            _database->Run(fmt::format("PRAGMA application_id = {}", CountsGenerations).c_str());
        }
        for (const std::string& key : _changedKeys) {
            if (const auto found = _texts.find(key); found != _texts.end())
                _database->Run("INSERT OR REPLACE INTO store(key, value) VALUES (?, ?)", {key, found->second});
            else
                _database->Run("DELETE FROM store WHERE key = ?", {key});
        }
    });
    _changedKeys.clear();
    _generation = generation;
    _counted = true;
}
