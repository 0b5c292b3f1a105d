// The start and the end of a battle.

#include "game/app/AppCore.h"
#include "game/app/SceneInstaller.h"
#include "game/battle/level/LevelViewController.h"
#include "game/core/Amounts.h"
#include "game/core/FlagText.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/ui/result/WinScreen.h"

namespace {

/// Real seconds from the start of a battle, by when the camera has moved in.
constexpr float LessonDelay = 2.5f;

// Only the counts 1, 2, 3 and 10 have an event of their own; 4, for example, gives None.
AnalyticsEventType AttemptEvent(int battlesPlayed) {
    switch (battlesPlayed) {
    case 1: return AnalyticsEventType::Try1;
    case 2: return AnalyticsEventType::Try2;
    case 3: return AnalyticsEventType::Try3;
    case 10: return AnalyticsEventType::Try10;
    default: return AnalyticsEventType::None;
    }
}

} // namespace

void AppCore::OnStartGameSignalReceived() {
    // Ignores a repeated start signal, and one that comes before a level is ready or after it was
    // left.
    if (_levelState != LevelState::Ready)
        return;
    _levelState = LevelState::Fighting;
    _battleFlow.Restart(StartGame());
}

Task AppCore::StartGame() {
    SendAnalyticsOnGameStart();
    _camera.AdjustCamToScene(true);
    // The counting waits for the wipe, so a battle that is cancelled before the wipe ends isn't
    // recorded as played.
    co_await RealSeconds(StartGameSignal::WipeSeconds);

    SaveData& save = _sharedData.SaveData;
    LevelTimeLineSaveData& timeLine = _sharedData.CurrentTimeLineSaveData();
    Credit(save.playedTimes);
    Credit(timeLine.stageTryCount);
    if (timeLine.enemyStageId >= timeLine.playerStageId)
        timeLine.hasFoughtEqualStageEnemy = true;
    // Has to precede the count below, because a new daily run sets `playedWithoutUseMeatReward`
    // back to 0.
    CheckDailyPlayedTimes();
    // Reads how often the bonus was used since the last battle began and clears it for the coming
    // one.
    if (std::exchange(_sharedData.UsedMeatRewardedBonusInOneRound, 0) == 0)
        Credit(save.playedWithoutUseMeatReward);
    _game.saveLoadService.SaveData();

    _level->StartGame();
    _sharedData.InGame = true;
    _game.skillsController.UpdateSkillOnFightStarted();
    _game.tutorialService.CheckTutorial(LessonDelay);
}

// StartGame calls this before it credits the new battle, so the count sent is of the battles begun
// earlier.
void AppCore::SendAnalyticsOnGameStart() {
    const SaveData& save = _sharedData.SaveData;
    AnalyticsService& analytics = _game.analyticsService;
    analytics.SendEvent(AttemptEvent(save.playedTimes));
    analytics.SendCustomAnalyticsEvent("start_fight", fmt::format("Battle count: {}", save.playedTimes));
    for (std::size_t id = 0; id < save.cardsData.size(); ++id)
        if (const CardSaveData& card = save.cardsData[id]; _sharedData.IsCardEquipped(card.cardType))
            analytics.SendCustomAnalyticsEvent("card_used", fmt::format("id: {}, level: {}", id, card.level));
}

void AppCore::CheckDailyPlayedTimes() {
    SaveData& save = _sharedData.SaveData;
    _game.dateTimeService.BringBackToNow(save.todayPlayTimeStamp);
    // A stamp of 0 means that no daily run has begun. A run is measured from its stamp and not
    // until midnight: one begun at 20:00 still takes in a battle at 10:00 the next morning.
    if (save.todayPlayTimeStamp != 0 &&
        _game.dateTimeService.GetTimeFromInSeconds(save.todayPlayTimeStamp) <= DateTimeService::SecondsInDay) {
        Credit(save.dailyPlayedTimes);
        return;
    }
    _sharedData.RestartDailyPlayCount(_game.dateTimeService.GetTimeStamp());
    save.playedWithoutUseMeatReward = 0;
}

void AppCore::OnBaseDestroySignalReceived(const BaseDestroySignal& signal) {
    // The first base to fall decides, whatever a shot still in flight does to the other.
    if (std::exchange(_levelState, LevelState::Over) != LevelState::Over)
        _battleFlow.Restart(EndBattle(!signal.IsPlayerBase, signal.Delay));
}

// The battle stops paying at once, while the result waits for the delay. That wait is in game
// time, unlike the wipe at the start.
Task AppCore::EndBattle(bool isWin, float delay) {
    Credit(_sharedData.SaveData.stageTry);
    _level->StopGainResource();
    _level->OnBaseDestroy();
    _sharedData.InGame = false;
    co_await GameSeconds(delay);

    // The stage advances before the save, so a win is kept even if the game is killed while the
    // result shows.
    if (isWin)
        AdvanceEnemyStage();
    _game.saveLoadService.SaveData();
    if (isWin)
        _game.soundsService.PlaySound(SoundType::Victory);
    HideSettingsPopups();

    // The result screen adds its bonuses to this count.
    const int coins = _level->AmountCoinsCollectedBattle;
    WinScreen& result = _game.uiService.ShowScreen<WinScreen>(ScreenType::WinScreen, false);
    result.SetWinStatus(isWin);
    // The coins are the player's from the moment the result shows them, not only once it is closed.
    BankBattleCoins(result.CreditedCoins());
    _game.analyticsService.SendCustomAnalyticsEvent(
        "end_battle", fmt::format("Battle count: {}, Win: {}, Coins collected: {}", _sharedData.SaveData.playedTimes,
                                  FlagText(isWin), coins));
}

void AppCore::BankBattleCoins(int coins) {
    // An amount of 0 doesn't use up the one payment. If the result banks 50 and the battle is then
    // quit with 50, the second call does nothing.
    if (coins > 0 && !std::exchange(_levelCoinsBanked, true))
        _grants.BankCoins(coins);
}

void AppCore::AdvanceEnemyStage() {
    LevelTimeLineSaveData& timeLine = _sharedData.CurrentTimeLineSaveData();
    // With 5 stages, enemy stage 3 moves on to 4. A win at 4 leaves the number alone and marks the
    // timeline as completed.
    if (timeLine.enemyStageId + 1 < std::ssize(_sharedData.CurrentStages()))
        ++timeLine.enemyStageId;
    else
        _sharedData.SaveData.isCurrentTimeLineCompleted = true;
}
