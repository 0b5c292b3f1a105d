#pragma once

#include "game/core/SaveData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class Device;
class KeyValueStore;
class Log;
class SharedData;
struct Content;
struct InitialDataSO;

/// Moves the two save records between `SharedData` and the store. Whatever the store holds, a load ends with records
/// that the game can run on: an unreadable text is replaced, an old one migrated and a damaged one repaired.
class SaveLoadService {
public:
    static constexpr const char* SavesKey = "Saves";
    static constexpr const char* OldSavesKey = "OldSaves";
    /// The texts as they were before the last migration.
    static constexpr const char* SavesBackupKey = "SavesBackup";
    static constexpr const char* OldSavesBackupKey = "OldSavesBackup";
    /// The last text that was replaced or repaired; the current save's if both were.
    static constexpr const char* BrokenSavesKey = "BrokenSaves";
    /// The keys that the store holds at the end of every frame from the first start on, a reset included.
    static std::vector<std::string> LastingKeys() { return {SavesKey, OldSavesKey}; }

    SaveLoadService(SharedData& sharedData, const InitialDataSO& initialData, const Content& content,
                    KeyValueStore& store, const Device& device, Log& log);

    /// Neither flushes the store.
    void SaveData();
    void SaveOldData();

    /// Comes before `LoadData`, which migrates and repairs both records.
    void LoadOldData();
    void LoadData();

private:
    /// The record under the key; a new game's, written there, if there is none or it cannot be read.
    ::SaveData Load(const char* key);
    ::SaveData ParseSaveData(const std::string& rawJson, const char* prefsKey);
    /// Throws `RecordError` for a text that is not an object; a value that does not fit its field keeps its default.
    ::SaveData ReadWhatFits(const std::string& rawJson, const char* prefsKey);
    /// Empty when the key is missing.
    std::string StoredText(const char* key) const;
    void Write(const char* key, const ::SaveData& save);
    void Repair(const char* key, ::SaveData& save, const std::string& textAsLoaded);
    /// Of the current save only: the previous run's stamps are kept but never read.
    void RewindFutureStamps();
    void ReplaceBrokenText(const char* key, const std::string& text, const ::SaveData& replacement);
    void MigrateSaves();
    void BackupSaves();
    void RestoreSavesFromBackup();
    void LogSaveState();

    SharedData& _sharedData;
    const ::SaveData& _initData;
    const Content& _content;
    KeyValueStore& _store;
    const Device& _device;
    Log& _log;
    bool _isOldDataLoaded = false;
    /// During `LoadData`: the current save's text went under `BrokenSavesKey`.
    bool _isCurrentTextKept = false;
    /// Keys whose text was read, but not as it stands; the repair keeps the text and writes what was read.
    std::set<std::string> _textsWithOddValues;
    /// By key: the places whose values did not fit and kept their defaults, which the repair may know better.
    std::map<std::string, std::set<std::string>> _unreadPlaces;
};
