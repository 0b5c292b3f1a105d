/*
 * Starts the game in the constructor, takes it down in the destructor, and builds and drops levels
 * in between. The start ends in LoadGame, which the rebuilding flows run again for each new level
 * behind a transition. A level lives from SpawnLevel to DisposeLevel, and `_levelState` decides
 * which signals may still act on its battle. Other code reaches the level through a plain pointer
 * in the shared data, which is set and cleared together with it.
 */
#include "game/app/AppCore.h"

#include "game/app/SceneInstaller.h"
#include "game/battle/level/LevelViewController.h"
#include "game/content/LanguageType.h"
#include "game/core/Amounts.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/battle/BattleSubScreen.h"
#include "game/ui/main_menu/battle/CoinsCollected.h"
#include "game/ui/main_menu/tabs/SubButton.h"
#include "game/ui/main_menu/top/TopPanel.h"

namespace {

LanguageType LanguageOfDevice(const Device& device) {
    using enum LanguageType;
    const std::map<std::string, LanguageType> byCode{
        {"ru", Russian}, {"es", Spanish}, {"fr", French}, {"pt", Portuguese}, {"de", German}};
    const auto found = byCode.find(device.Language());
    // A device language that isn't listed, such as "it", gives English.
    return found == byCode.end() ? English : found->second;
}

} // namespace

AppCore::AppCore(SceneInstaller& game, bool enableCheats)
    : _game(game), _sharedData(game.sharedData),
      _analyticsStartUp(game.analyticsProvider, game.remoteConfig, game.sharedData, game.signalBus, game.log),
      _camera(game), _grants(game), _announcer(game, _grants), _battleFlow(game.runtime.scheduler),
      _rebuilds(game.runtime.scheduler) {
    if (enableCheats)
        _developerKeys.emplace(game, _grants);
    // Comes before the loading, so a signal fired during the rest of the start already finds its
    // handler.
    SubscribeFlows();

    ChooseLanguage();
    _game.saveLoadService.LoadOldData();
    // The save must be in place before the services start and before CountLaunch reads and changes
    // it.
    _game.saveLoadService.LoadData();
    InitServices();
    _analyticsStartUp.Start();
    _game.uiService.ShowScreen(ScreenType::LoadingScreen, true);
    CountLaunch();
    LoadGame();
}

AppCore::~AppCore() {
    // Goes first, so that no signal fired while things close can start a new flow.
    _subscriptions.Clear();
    _game.uiService.CloseAllActiveScreens(true);
    // DisposeLevel still calls the skills and the effects, so it has to run before those services
    // are disposed of.
    DisposeLevel();
    _game.uiService.Dispose();
    _game.adsService.Dispose();
    _game.vfxService.Dispose();
    _game.questsService.Dispose();
    _game.dateTimeService.Dispose();
    _game.soundsService.Dispose();
    _game.cameraShakeService.Dispose();
    _game.skillsController.Dispose();
    _game.tutorialService.Dispose();
    _game.analyticsService.Dispose();
    _game.pauseService.Dispose();
    _game.hintService.Dispose();
}

void AppCore::SubscribeFlows() {
    SignalBus& bus = _game.signalBus;
    _subscriptions += bus.Subscribe<StartGameSignal>(this, &AppCore::OnStartGameSignalReceived);
    _subscriptions += bus.Subscribe<BaseDestroySignal>(this, &AppCore::OnBaseDestroySignalReceived);
    _subscriptions += bus.Subscribe<QuitBattleSignal>(this, &AppCore::OnQuitBattle);
    _subscriptions += bus.Subscribe<StageEvaluateSignal>(this, &AppCore::OnStageEvaluateSignalReceived);
    _subscriptions += bus.Subscribe<RestartGameSignal>(this, &AppCore::OnRestartGameSignalReceived);
    _subscriptions += bus.Subscribe<SwitchToNextTimelineSignal>(this, &AppCore::OnSwitchToNextTimelineSignalReceived);
    _subscriptions += bus.Subscribe<ResetProgressSignal>(this, &AppCore::ResetGame);
    _subscriptions +=
        bus.Subscribe<GameCompleteResetProgressSignal>(this, &AppCore::OnGameCompleteResetProgressSignalReceived);
    _subscriptions += _game.engine.Quitting.Subscribe(this, &AppCore::OnQuit);
}

void AppCore::ChooseLanguage() {
    KeyValueStore& store = _game.engine.GetStore();
    // The device is asked only while no language is stored, so a stored choice wins on later
    // launches. This also guarantees that the value read below exists.
    if (!store.Get(LanguageKey))
        store.Set(LanguageKey, std::string(ToString(LanguageOfDevice(_game.engine.GetDevice()))));
    _game.localization.SetLanguage(*store.Get(LanguageKey));
}

void AppCore::InitServices() {
    const MainMenuScreen& menu = _game.uiService.MainMenu();
    _game.dateTimeService.Init();
    _game.adsService.Init();
    _game.uiService.Init();
    _game.soundsService.Init();
    _game.vfxService.Init({.flyingParent = &_game.uiService.FlyingLayer(),
                           .menuCoins = &menu.GetTopPanel().CoinIcon(),
                           .menuCrystals = &menu.GetTopPanel().CrystalIcon(),
                           .battleCoins = &menu.BattlePage().CoinCounter().Icon()});
    _game.questsService.Init(menu.QuestWidget());
    _game.cameraShakeService.Init();
    _game.skillsController.Init(menu.LeftSidePanel().GetSkillsWidget());
    _game.tutorialService.Init(_game.uiService.HintView(), _game.uiService);
    _game.analyticsService.Init();
    _game.pauseService.Init();
    _game.hintService.Init(_game.uiService.HintView(),
                           _game.uiService.GetBottomSubButtonByType(MainMenuSubScreenType::Evolution)->GetNode());
}

void AppCore::CountLaunch() {
    SaveData& save = _sharedData.SaveData;
    // 0 means that no install day has been recorded yet; once set, the stamp is kept.
    if (save.installDayTimeStamp == 0)
        save.installDayTimeStamp = _game.dateTimeService.GetTimeStamp();
    Credit(save.sessionsCount);
    _game.analyticsService.SendCustomAnalyticsEvent("launch_game");
    // The flag is cleared and saved before the event goes out, so the next launch doesn't send it
    // again.
    if (std::exchange(save.needSendMovedToNewUniverseEvent, false)) {
        _game.saveLoadService.SaveData();
        _game.analyticsService.SendCustomAnalyticsEvent("moved_to_new_universe");
    }
}

void AppCore::OnQuit() {
    _game.saveLoadService.SaveData();
    // The flush comes after the save, so that it covers what was just written.
    _game.engine.GetStore().Flush();
    _game.analyticsService.SendCustomAnalyticsEvent("exit_game");
}

void AppCore::LoadGame() {
    UIService& ui = _game.uiService;
    SpawnLevel();
    _camera.AdjustCamToScene(false);
    // LoadGame isn't told which transition led here, so it hides both.
    ui.HideScreen(ScreenType::LoadingScreen, false);
    ui.HideScreen(ScreenType::SwitchToNextTimeLineLoading, false);
    ui.ShowScreen<MainMenuScreen>(ScreenType::MainMenuScreen, true).ShowPlayButtonWithAnimation();
    _announcer.Start();
}

void AppCore::SpawnLevel() {
    _game.questsService.CheckQuests();
    _game.skillsController.UpdateSkillsWidget();
    _level = std::make_unique<LevelViewController>(_game.battleServices);
    // Set before Init, so that code run by Init can already reach the level through the shared
    // data.
    _sharedData.LevelController = _level.get();
    _level->Init();
    // The state stays Over until Init is done, so a start signal that arrives during it is
    // ignored.
    _levelState = LevelState::Ready;
    _levelCoinsBanked = false;
}

void AppCore::DisposeLevel() {
    // The battle's tasks use `_level` after their waits, so they are cancelled before it is
    // destroyed. The shared pointer is cleared first too, so that nothing reaches a level that is
    // being torn down.
    _battleFlow.Cancel();
    _levelState = LevelState::Over;
    _sharedData.LevelController = nullptr;
    _level.reset();
    _game.skillsController.DestroySkill();
    _game.resourcesService.Dispose();
    _game.vfxService.OnLevelUnload();
}
