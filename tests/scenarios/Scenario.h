#pragma once

#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"

#include <gmock/gmock.h>

/// A test that plays the real game by touches. It fails if the game logs an error, unless it expects some.
class Scenario : public testing::Test {
protected:
    using SaveEdit = std::function<void(SaveData&)>;

    static constexpr std::int64_t Day = DateTimeService::SecondsInDay;

    /// Starts from a new game's save, changed by `edit`, and waits until the menu takes input.
    void StartNew(const SaveEdit& edit = {});
    /// The same for a player who has every tab, is past the lessons, and has no popup due.
    void Start(const SaveEdit& edit = {});
    /// Gives the next start a settings file, as --settings does.
    void UseSettings(std::string_view json, const char* name = "settings.json");

    Playtest& Player() { return *_playtest; }
    SceneInstaller& Game() { return _playtest->Game(); }
    SaveData& Save() { return Game().sharedData.SaveData; }
    LevelTimeLineSaveData& TimeLine() { return Game().sharedData.CurrentTimeLineSaveData(); }
    std::optional<std::string> Stored(const char* key) { return Player().GetEngine().GetStore().Get(key); }
    /// What a restart would find.
    SaveData StoredSave();
    bool IsShown(ScreenType screen) { return Game().uiService.IsScreenShowing(screen); }
    /// The analytics events since the last call, each as "name" or "name: data".
    std::vector<std::string> TakeEvents();

    void Wait(double seconds) { _playtest->Wait(seconds); }
    /// Waits until the control can be tapped, and taps it.
    void Tap(std::string_view name);
    /// Taps Play, and waits until the battle runs and takes input.
    void StartBattle();
    /// Leaves the battle without its coins, and waits for the menu.
    void QuitBattle();
    /// Waits until a load of the menu is over and input is free.
    void WaitForMenu();

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Game().signalBus.Fire(signal);
    }

    void TearDown() override;

    /// Read by the start.
    PlaytestOptions options;
    bool expectsErrors = false;

private:
    std::optional<TemporaryFolder> _settingsFolder;
    std::optional<Playtest> _playtest;
};
