// The flows that end one level and build the next.

#include "game/app/AppCore.h"
#include "game/app/SceneInstaller.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/loading/LoadingScreen.h"
#include "game/ui/loading/SwitchTimeLineLoadingScreen.h"

void AppCore::OnQuitBattle(const QuitBattleSignal& signal) {
    // Does nothing if the result screen has already banked this level's coins.
    BankBattleCoins(signal.MinedCoinForBattle);
    LeaveLevel();
    ReloadBehind(ScreenType::LoadingScreen);
}

void AppCore::OnStageEvaluateSignalReceived() {
    // Swaps the level at once, without a transition. Handlers of the signal in between run while
    // there is no level, so the shared level pointer is null for them.
    DisposeLevel();
    _game.signalBus.Fire<ReInitEvolutionSubScreenSignal>();
    SpawnLevel();
}

void AppCore::OnRestartGameSignalReceived() {
    LeaveLevel();
    DisposeLevel();
    _game.uiService.ShowScreen(ScreenType::LoadingScreen, false);
    LoadGame();
}

void AppCore::OnSwitchToNextTimelineSignalReceived() {
    SaveData& save = _sharedData.SaveData;
    save.isCurrentTimeLineCompleted = false;
    // With 5 timelines, 4 is the last index. The game then counts as completed, and the save stays
    // on that timeline with its coins.
    if (save.currentTimeLineId + 1 == std::ssize(_game.initialData.initData.timeLinesData)) {
        save.isGameCompleted = true;
        _game.analyticsService.SendCustomAnalyticsEvent("game_fully_complete");
    }
    LeaveLevel();

    if (!save.isGameCompleted) {
        save.coins = 0;
        _sharedData.ResetPendingResources();
        ++save.currentTimeLineId;
        // Follows the increment, since the global stage is derived from the new timeline's index.
        save.globalStage = save.currentTimeLineId * SharedData::StagesPerTimeLine;
        _sharedData.CurrentTimeLineSaveData().isOpened = true;
        _game.questsService.SwitchTimeline();
        save.needShowTimeLineInfoPopup = true;
    }
    _sharedData.RestartDailyPlayCount(_game.dateTimeService.GetTimeStamp());
    _sharedData.OpenBottomMainButtonWithType(MainButtonType::Timeline);
    // Saved before the transition, so a game killed behind it resumes on the new timeline.
    _game.saveLoadService.SaveData();

    ReloadBehind(ScreenType::SwitchToNextTimeLineLoading);
}

void AppCore::ResetGame() {
    LeaveRun();
    // The wipe of the store waits until the old level is gone, so nothing that level does on its
    // way out is written over the fresh save. The store also holds the language, which is deleted
    // along with the rest.
    ReloadBehind(ScreenType::LoadingScreen, [this] {
        KeyValueStore& store = _game.engine.GetStore();
        store.DeleteAll();
        store.Flush();
        _game.saveLoadService.LoadOldData();
        _game.saveLoadService.LoadData();
        ForgetRun();
    });
}

void AppCore::OnGameCompleteResetProgressSignalReceived() {
    _game.uiService.HideScreen(ScreenType::EndGameReset, false);
    _sharedData.SaveData.isGameCompleteStepsDone = true;
    // The finished save is copied and stored before anything is reset, because the new run takes
    // its carried-over values from this copy.
    _sharedData.OldSaveData = _sharedData.SaveData;
    _game.saveLoadService.SaveOldData();
    LeaveRun();
    ReloadBehind(ScreenType::LoadingScreen, [this] {
        // Deletes only the current save, unlike ResetGame, so the stored language remains.
        _game.engine.GetStore().Delete(SaveLoadService::SavesKey);
        _game.saveLoadService.LoadData();
        ForgetRun();

        SaveData& save = _sharedData.SaveData;
        const SaveData& old = _sharedData.OldSaveData;
        // Crystals, the session count and the daily reward's state carry over; the other values
        // are those of the newly loaded save.
        save.isGamePlusStarted = true;
        save.crystals = old.crystals;
        save.sessionsCount = old.sessionsCount;
        save.dailyRewardLastClaimTimeStamp = old.dailyRewardLastClaimTimeStamp;
        save.dailyRewardLatestClaimTimeStamp = old.dailyRewardLatestClaimTimeStamp;
        save.dailyRewardClaimedDaysInRow = old.dailyRewardClaimedDaysInRow;
        _sharedData.OpenAllBottomMenusAndSubMenus();
        _game.saveLoadService.SaveData();
    });
}

// The level stays on show until the transition covers it, but nothing that it began goes on.
void AppCore::LeaveLevel() {
    // Set first, so that start and base signals fired while the rest shuts down are ignored.
    _levelState = LevelState::Over;
    _battleFlow.Cancel();
    _camera.Stop();
    _announcer.Stop();
    _sharedData.InGame = false;
    _game.soundsService.StopMusic();
    _game.uiService.CloseAllActiveScreens(true);
}

void AppCore::LeaveRun() {
    _game.uiService.TurnOffSpeedBoostWidget();
    LeaveLevel();
    _game.questsService.Reset();
    _game.skillsController.Reset();
    _game.tutorialService.Reset();
    _game.hintService.Reset();
}

// Nothing that the old save earned or began may reach the new one.
void AppCore::ForgetRun() {
    // LeaveRun has reset the quests once already, but the old level stayed up during the
    // transition; this drops whatever they gathered meanwhile.
    _game.questsService.Reset();
    _sharedData.BufferedCoinsBonus = 0;
    _sharedData.ResetPendingResources();
}

void AppCore::HideSettingsPopups() {
    for (const ScreenType popup : {ScreenType::Settings, ScreenType::ResetProgress, ScreenType::ExitGame})
        _game.signalBus.Fire(HideScreenSignal{popup});
}

void AppCore::ReloadBehind(ScreenType transition, std::function<void()> betweenLevels) {
    _game.uiService.ShowScreen(transition, false);
    // The wait matches the chosen transition's own effect, so that the level isn't swapped in
    // plain view.
    const float untilCovered = transition == ScreenType::LoadingScreen ? LoadingScreen::ScaleDuration
                                                                       : SwitchTimeLineLoadingScreen::EffectDuration;
    // The step is captured by copy, because it runs long after this call has returned.
    _rebuilds.After(RealSeconds(untilCovered), [this, betweenLevels] {
        // An overlapping rebuild may have brought the menu back in the meantime.
        if (_levelState != LevelState::Over)
            LeaveLevel();
        DisposeLevel();
        if (betweenLevels)
            betweenLevels();
        LoadGame();
    });
}
