#pragma once

#include "game/app/AnalyticsStartUp.h"
#include "game/app/CameraFraming.h"
#include "game/app/DeveloperKeys.h"
#include "game/app/MenuAnnouncer.h"
#include "game/app/ResourceGrants.h"
#include "game/content/ScreenType.h"

#include <optional>

class LevelViewController;
struct BaseDestroySignal;
struct QuitBattleSignal;

/// Drives the game: its start and its end, the life of the level, and the flows from one state to the next, each of
/// which a signal starts.
class AppCore {
public:
    /// Starts the game.
    AppCore(SceneInstaller& game, bool enableCheats);
    ~AppCore();

private:
    /// A level serves one battle at most.
    enum class LevelState { Ready, Fighting, Over };

    // AppCore.cpp
    void ChooseLanguage();
    void InitServices();
    void SubscribeFlows();
    void CountLaunch();
    void OnQuit();
    void LoadGame();
    void SpawnLevel();
    void DisposeLevel();

    // AppCoreBattle.cpp
    void OnStartGameSignalReceived();
    Task StartGame();
    void SendAnalyticsOnGameStart();
    void CheckDailyPlayedTimes();
    void OnBaseDestroySignalReceived(const BaseDestroySignal& signal);
    Task EndBattle(bool isWin, float delay);
    void AdvanceEnemyStage();
    /// Banks what the level's battle paid, once, whether its result is closed, or the game quits or is killed first.
    void BankBattleCoins(int coins);

    // AppCoreRebuilds.cpp
    void OnQuitBattle(const QuitBattleSignal& signal);
    void OnStageEvaluateSignalReceived();
    void OnRestartGameSignalReceived();
    void OnSwitchToNextTimelineSignalReceived();
    void ResetGame();
    void OnGameCompleteResetProgressSignalReceived();
    void LeaveLevel();
    void LeaveRun();
    void ForgetRun();
    void HideSettingsPopups();
    void ReloadBehind(ScreenType transition, std::function<void()> betweenLevels = {});

    SceneInstaller& _game;
    SharedData& _sharedData;
    std::unique_ptr<LevelViewController> _level;
    LevelState _levelState = LevelState::Over;
    bool _levelCoinsBanked = false;

    AnalyticsStartUp _analyticsStartUp;
    CameraFraming _camera;
    ResourceGrants _grants;
    MenuAnnouncer _announcer;
    std::optional<DeveloperKeys> _developerKeys;

    Subscriptions _subscriptions;
    /// The start or the end of the level's battle; neither outlives the level.
    TaskScope _battleFlow;
    /// The waits behind the transitions.
    TaskScope _rebuilds;
};
