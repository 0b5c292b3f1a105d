#pragma once

#include "game/core/SaveData.h"

class Log;
struct Content;

/// The steps that lead a save, and the previous run's with it, from one version of the format to the next.
class SaveMigration {
public:
    static constexpr int LatestVersion = 7;

    SaveMigration(SaveData& save, SaveData& oldSave, const SaveData& initData, const Content& content, Log& log);

    /// False when no step leads on from that version. A step that fails throws, and leaves both saves half changed.
    bool ApplyMigrationStep(int fromVersion);

private:
    void Migrate1();
    void Migrate2();
    void Migrate3();
    void Migrate4();
    void Migrate5();
    void Migrate6();
    void Migrate7();

    void AddTimeLine(SaveData& save, std::size_t index) const;
    void AddSkill(SaveData& save, std::size_t index) const;
    void FillMissingCardsAndSlots(SaveData& save) const;
    void OpenAllBottomButtons(SaveData& save) const;

    // A player who had completed the game when it had three timelines goes on in the fourth.
    bool ShouldMoveToNewTimeLine() const;
    void MoveSaveToNewTimeLine();
    void GiveCrystalsForMove();
    void UnlockContentOpenedInPreviousUniverses();
    void MergeCompletedRunProgress();

    SaveData& _save;
    SaveData& _oldSave;
    const SaveData& _initData;
    const Content& _content;
    Log& _log;
};
