/*
 * Loads, migrates, repairs and writes the current save and that of the previous run. `LoadOldData`
 * reads the old record first; `LoadData` then reads the current one, migrates both, repairs what
 * does not fit and pulls back stamps that lie in the future. Reading leaves marks per key in
 * `_textsWithOddValues` and `_unreadPlaces`, which `Repair` uses and clears. A text about to be
 * replaced as broken is first put under `BrokenSavesKey`, where the current save's text takes
 * precedence over the old one's.
 */
#include "game/core/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/base/Quoted.h"
#include "engine/base/Record.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "game/core/DateTimeService.h"
#include "game/core/FlagText.h"
#include "game/core/InitialDataSO.h"
#include "game/core/SaveMigration.h"
#include "game/core/SaveRepair.h"
#include "game/core/SharedData.h"

#include <algorithm>
#include <ranges>

namespace {

/// A text damaged all over is named by its first few values that do not fit, so that the log stays readable.
constexpr std::size_t MostOddValuesNamed = 10;

} // namespace

// The service keeps references only, `_initData` into `initialData` among them, so whatever is
// passed in must outlive it.
SaveLoadService::SaveLoadService(SharedData& sharedData, const InitialDataSO& initialData, const Content& content,
                                 KeyValueStore& store, const Device& device, Log& log)
    : _sharedData(sharedData), _initData(initialData.initData), _content(content), _store(store), _device(device),
      _log(log) {}

void SaveLoadService::SaveData() {
    Write(SavesKey, _sharedData.SaveData);
}

void SaveLoadService::SaveOldData() {
    Write(OldSavesKey, _sharedData.OldSaveData);
}

void SaveLoadService::LoadOldData() {
    _sharedData.OldSaveData = Load(OldSavesKey);
    _isOldDataLoaded = true;
}

void SaveLoadService::LoadData() {
    _sharedData.SaveData = Load(SavesKey);
    _log.Info("Loaded save data version: {}", _sharedData.SaveData.version);

    // Both texts are taken before the migration, which writes over both keys at every step. The
    // repair can then put aside what was stored before, not the migrated form.
    const std::string text = StoredText(SavesKey);
    const std::string oldText = StoredText(OldSavesKey);
    MigrateSaves();
    Repair(SavesKey, _sharedData.SaveData, text);
    if (_isOldDataLoaded)
        Repair(OldSavesKey, _sharedData.OldSaveData, oldText);
    // The flag is spent once both records are repaired; left set, it would keep the old save's
    // broken text from being stored on a later load.
    _isCurrentTextKept = false;
    // Comes after the repair because it relies on `cheatAdditionalHours` and the stamps, which the
    // repair may have changed.
    RewindFutureStamps();
    LogSaveState();
}

// A key with an empty text counts as present and goes to `ParseSaveData`, which treats it as
// broken; only a missing key starts quietly from the initial data. Inside the class the method
// `SaveData` hides the struct, hence `::SaveData` elsewhere.
SaveData SaveLoadService::Load(const char* key) {
    if (const auto text = _store.Get(key))
        return ParseSaveData(*text, key);
    Write(key, _initData);
    return _initData;
}

SaveData SaveLoadService::ParseSaveData(const std::string& rawJson, const char* prefsKey) {
    try {
        if (!rawJson.empty())
            return ReadWhatFits(rawJson, prefsKey);
    } catch (const RecordError& error) {
        _log.Error("Failed to parse save data from key {}: {}", prefsKey, error.what());
    }
    // Reached for an empty text as well as for one that threw. The replacement has the version of
    // the initial data, so `MigrateSaves` then has nothing to do for it.
    _log.Error("Save data from key {} is broken, creating new one from initial data", prefsKey);
    ReplaceBrokenText(prefsKey, rawJson, _initData);
    return _initData;
}

SaveData SaveLoadService::ReadWhatFits(const std::string& rawJson, const char* prefsKey) {
    std::vector<OddValue> oddValues;
    ::SaveData save = ReadRecord<::SaveData>(rawJson, StoredFormat, oddValues);
    std::set<std::string>& unread = _unreadPlaces[prefsKey];
    // Values read as their whole part are left out: they still come from the player's text, while
    // these places hold mere defaults.
    for (const OddValue& odd : oddValues)
        if (odd.keepsDefault)
            unread.insert(odd.place);

    std::vector<std::string> notes;
    // Version 0 would migrate the save as one from before the timelines, and so throw the progress in them away.
    const bool isVersionOdd = std::ranges::find(oddValues, "version", &OddValue::place) != oddValues.end();
    // Taking the initial data's version makes `MigrateSaves` return at once. An odd version that
    // still gives a number other than 0, such as 5.5 read as 5, is left at that number and
    // migrates from there.
    if (save.version == 0 && (isVersionOdd || !save.timeLinesData.empty())) {
        save.version = _initData.version;
        if (!isVersionOdd)
            notes.push_back(fmt::format("{} is read as {} (0 is of a save from before the timelines, and it has them)",
                                        Quoted("version"), save.version));
    }
    for (const OddValue& odd : oddValues)
        notes.push_back(fmt::format("{} {} ({})", Quoted(odd.place),
                                    odd.keepsDefault ? "keeps its default" : "is read as its whole part", odd.problem));
    if (notes.empty())
        return save;

    // With 13 notes, the first 10 are named, followed by "and 3 more".
    if (const std::size_t count = notes.size(); count > MostOddValuesNamed) {
        notes.resize(MostOddValuesNamed);
        notes.push_back(fmt::format("and {} more", count - MostOddValuesNamed));
    }
    _log.Error("Save data from key {} holds values that do not fit: {}", prefsKey, fmt::join(notes, ", "));
    // Makes `Repair` rewrite the key even if it finds nothing else to change, since the stored
    // text no longer matches the record.
    _textsWithOddValues.insert(prefsKey);
    return save;
}

std::string SaveLoadService::StoredText(const char* key) const {
    return _store.Get(key).value_or("");
}

void SaveLoadService::Write(const char* key, const ::SaveData& save) {
    _store.Set(key, WriteRecord(save, StoredFormat));
}

void SaveLoadService::Repair(const char* key, ::SaveData& save, const std::string& textAsLoaded) {
    // `erase` returns how many marks it removed, so this both asks for the mark and clears it for
    // the next load.
    const bool hadOddValues = _textsWithOddValues.erase(key) > 0;
    const std::vector<std::string> fields =
        RepairSave(save, _initData, _content, _device.LocalTime(), _unreadPlaces[key]);
    _unreadPlaces.erase(key);
    if (!fields.empty())
        _log.Error(
            "Save data from key {} was repaired: {}", key,
            fmt::join(fields | std::views::transform([](const std::string& field) { return Quoted(field); }), ", "));
    if (hadOddValues || !fields.empty())
        ReplaceBrokenText(key, textAsLoaded, save);
}

void SaveLoadService::RewindFutureStamps() {
    ::SaveData& save = _sharedData.SaveData;
    // The stamps come from the game's shifted clock, so they are compared with a time shifted in
    // the same way.
    const std::int64_t now = DateTimeService::ShiftedTime(_device.LocalTime(), save.cheatAdditionalHours);
    const std::vector<std::string> fields = ::RewindFutureStamps(save, now);
    if (fields.empty())
        return;
    _log.Warning("Time stamps of key {} lay past today and were brought back to now: {}", SavesKey,
                 fmt::join(fields, ", "));
    SaveData();
}

void SaveLoadService::ReplaceBrokenText(const char* key, const std::string& text, const ::SaveData& replacement) {
    // Compared as text, because `==` on two `const char*` would compare addresses.
    const bool isCurrent = std::string_view(key) == SavesKey;
    // If both saves are damaged, the old text may be put here first and the current one then
    // replaces it; once the current one is kept, the old one no longer overwrites it.
    if (isCurrent || !_isCurrentTextKept)
        _store.Set(BrokenSavesKey, text);
    _isCurrentTextKept |= isCurrent;
    Write(key, replacement);
    _store.Flush();
}

void SaveLoadService::MigrateSaves() {
    ::SaveData& save = _sharedData.SaveData;
    const int from = save.version;
    // A save newer than the initial data is also left as it is.
    if (from >= _initData.version)
        return;
    // The steps ask the old record whether a run was completed. With an unloaded one they would
    // see the defaults and pass over that run.
    if (!_isOldDataLoaded) {
        _log.Warning("Old save data is not loaded before migration, loading it now");
        LoadOldData();
    }
    _log.Info("Migrating saves from version {} to {}", from, _initData.version);
    BackupSaves();

    SaveMigration migration(save, _sharedData.OldSaveData, _initData, _content, _log);
    try {
        while (save.version < _initData.version) {
            // With initial data at version 8 and seven steps, the save would reach 7 and stay
            // there; the steps already applied are kept.
            if (!migration.ApplyMigrationStep(save.version)) {
                _log.Error("No migration step from version {0} to {1}, save stays on version {0}", save.version,
                           save.version + 1);
                break;
            }
            // Both records move in step: the old one takes the current one's version whatever its
            // own was, as each step has dealt with both.
            _sharedData.OldSaveData.version = ++save.version;
            SaveData();
            SaveOldData();
        }
    } catch (const std::exception& error) {
        _log.Error("Migration from version {} failed on version {}: {}", from, save.version, error.what());
        // Undoes all steps of this migration, not just the failed one, since the backup dates from
        // before the first. The save is back on version `from`, and the next load tries again.
        RestoreSavesFromBackup();
    }
    _store.Flush();
}

// Copies the raw texts, not the records, so values that could not be read are kept too. The flush
// comes before any step overwrites the originals.
void SaveLoadService::BackupSaves() {
    _store.Set(SavesBackupKey, StoredText(SavesKey));
    _store.Set(OldSavesBackupKey, StoredText(OldSavesKey));
    _store.Flush();
}

void SaveLoadService::RestoreSavesFromBackup() {
    const auto restore = [this](const char* backupKey, const char* key, ::SaveData& save) {
        // An empty backup means that there was nothing to copy, and key and record stay as they
        // are.
        if (const std::string text = StoredText(backupKey); !text.empty()) {
            // Written before parsing, because `ParseSaveData` may itself replace the text under
            // this key. Parsing also sets the marks for odd values anew, for the repair that
            // follows in `LoadData`.
            _store.Set(key, text);
            save = ParseSaveData(text, key);
        }
    };
    restore(SavesBackupKey, SavesKey, _sharedData.SaveData);
    restore(OldSavesBackupKey, OldSavesKey, _sharedData.OldSaveData);
    _store.Flush();
    _log.Error("Saves restored from backup, version {}", _sharedData.SaveData.version);
}

void SaveLoadService::LogSaveState() {
    const ::SaveData& save = _sharedData.SaveData;
    std::vector<std::string> timeLines;
    // A timeline with id 1, player stage 2 and enemy stage 3 that is open is logged as `1:p2e3+`;
    // a closed one ends in `-`.
    for (const LevelTimeLineSaveData& timeLine : save.timeLinesData)
        timeLines.push_back(fmt::format("{}:p{}e{}{}", timeLine.timeLineId, timeLine.playerStageId,
                                        timeLine.enemyStageId, timeLine.isOpened ? '+' : '-'));
    _log.Info("Save state: version {}, timeLineId {}, globalStage {}, coins {}, crystals {}, isGameCompleted {}, "
              "isGamePlusStarted {}, isCurrentTimeLineCompleted {}, needShowTimeLineInfoPopup {}, timeLines [{}]",
              save.version, save.currentTimeLineId, save.globalStage, save.coins, save.crystals,
              FlagText(save.isGameCompleted), FlagText(save.isGamePlusStarted),
              FlagText(save.isCurrentTimeLineCompleted), FlagText(save.needShowTimeLineInfoPopup),
              fmt::join(timeLines, ", "));

    const ::SaveData& old = _sharedData.OldSaveData;
    if (_isOldDataLoaded)
        _log.Info("Old save state: version {}, timeLineId {}, globalStage {}, isGameCompleted {}", old.version,
                  old.currentTimeLineId, old.globalStage, FlagText(old.isGameCompleted));
    else
        _log.Info("Old save state: no old save data");
}
