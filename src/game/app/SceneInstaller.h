/*
 * Builds the whole game as members of one object, wired together by reference. Members are made
 * from top to bottom, so each can use only what is declared above it, and they are destroyed from
 * bottom to top, so each outlives those below that refer to it. The order of the declarations is
 * therefore part of the logic. The constructor's body then builds the interface and makes the
 * `AppCore`, which needs everything else in place.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/base/SignalBus.h"
#include "engine/navigation/PathFinder.h"
#include "game/app/LaunchOptions.h"
#include "game/battle/camera_shake/CameraShakeService.h"
#include "game/battle/level/BattleServices.h"
#include "game/battle/skills/SkillsController.h"
#include "game/battle/vfx/VFXService.h"
#include "game/content/Content.h"
#include "game/core/DateTimeService.h"
#include "game/core/InitialDataSO.h"
#include "game/core/PauseService.h"
#include "game/core/ResourcesService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/guidance/hints/HintService.h"
#include "game/guidance/quests/QuestsService.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/services/Settings.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/LocalAnalytics.h"
#include "game/services/analytics/LocalRemoteConfig.h"
#include "game/services/balance/BalanceService.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/services/sounds/SoundsService.h"
#include "game/ui/GameServices.h"
#include "game/ui/UIService.h"
#include "game/ui/ads/LocalAdProvider.h"

// Only declared here: the `unique_ptr` below can hold an incomplete type as long as the
// constructor and the destructor are defined where the full one is known.
class AppCore;

/// The game: it owns one of each service and hands them to one another. Making it starts the game.
class SceneInstaller {
public:
    /// Throws, naming the file and the field, when the settings or the content are wrong.
    SceneInstaller(Engine& host, const LaunchOptions& options);
    // The members hold references to one another, so a copy would still point into the first
    // object. This also rules out moving.
    SceneInstaller(const SceneInstaller&) = delete;
    // Takes down the `AppCore` and then the scene's nodes by hand, before any member goes.
    ~SceneInstaller();

    // Not owned: the host must outlive the game. It stands first because the four references below
    // are taken from it.
    Engine& engine;
    Runtime& runtime = engine.GetRuntime();
    Log& log = runtime.log;
    Scene& scene = engine.GetScene();
    Localization& localization = engine.GetLocalization();

    // This and `content` are the members that the constructor's list fills in. Loading the content
    // uses `localization`, which must be bound by then.
    const Settings settings;
    Content content;
    // Read against the catalogues, so it has to follow `content`.
    const InitialDataSO initialData = InitialDataSO::Load(engine.AssetsFolder(), content);

    // Stands above the services that take it, so the bus is still there while they are destroyed.
    SignalBus signalBus;
    // Nearly every service below works on this one object, so a change made by one is what the
    // others read next.
    SharedData sharedData{content, signalBus, runtime.clock, localization};
    SaveLoadService saveLoadService{sharedData, initialData, content, engine.GetStore(), engine.GetDevice(), log};
    ResourcesService resourcesService{content.links, engine.GetAssets(), engine.GetAudio()};
    DateTimeService dateTimeService{engine.GetDevice(), sharedData, signalBus};
    PauseService pauseService{sharedData, signalBus};

    LocalAnalytics analyticsProvider{engine.DataFolder(), engine.GetDevice(), runtime.scheduler};
    LocalRemoteConfig remoteConfig{settings.remoteConfig, engine.GetDevice(), runtime.scheduler};
    // The one local provider fills both of the first two parameters.
    AnalyticsService analyticsService{
        analyticsProvider, analyticsProvider, content.analytics, settings.ads, sharedData, signalBus, log};
    SoundsService soundsService{content.sounds, resourcesService, sharedData, signalBus, engine.GetAudio(), runtime};

    LocalAdProvider adProvider{engine};
    AdsService adsService{adProvider,      settings.ads,    signalBus,        sharedData,
                          saveLoadService, dateTimeService, analyticsService, runtime};

    BalanceService balanceService{settings.balance, content, engine.GetAssets(), engine.GetHttp(), runtime};
    DailyRewardService dailyRewardService{content.dailyRewards, sharedData,   saveLoadService, dateTimeService,
                                          analyticsService,     localization, signalBus,       runtime};

    PathFinder pathFinder;
    VFXService vfxService{scene, signalBus, sharedData, resourcesService};
    CameraShakeService cameraShakeService{scene.GetCamera(), signalBus};
    // Bundles what battles need, so that it can be handed on as one argument. A service added to
    // it must be declared above this line.
    const BattleServices battleServices{scene,         signalBus,  sharedData, content, resourcesService,
                                        soundsService, vfxService, pathFinder};
    SkillsController skillsController{battleServices, saveLoadService, dateTimeService, analyticsService};

    // Made empty, since its `Build` needs `_gameServices`, which comes further down. Until the
    // constructor's body has called that, it has no screens to show.
    UIService uiService;
    QuestsService questsService{content.timeLines, sharedData, saveLoadService,
                                dateTimeService,   signalBus,  runtime.scheduler};
    TutorialService tutorialService{content,   sharedData,       saveLoadService, analyticsService, dailyRewardService,
                                    signalBus, runtime.scheduler};
    HintService hintService{content.hints, sharedData, signalBus};

private:
    // The named fields must keep the order in which `GameServices` declares them, or the code does
    // not compile. It stands after the last service that it lists.
    const GameServices _gameServices{
        .log = log,
        .localization = localization,
        .store = engine.GetStore(),
        .device = engine.GetDevice(),
        .settings = settings,
        .content = content,
        .signalBus = signalBus,
        .sharedData = sharedData,
        .saveLoadService = saveLoadService,
        .resourcesService = resourcesService,
        .dateTimeService = dateTimeService,
        .soundsService = soundsService,
        .analyticsService = analyticsService,
        .adsService = adsService,
        .balanceService = balanceService,
        .dailyRewardService = dailyRewardService,
        .skillsController = skillsController,
        .tutorialService = tutorialService,
        .hintService = hintService,
    };
    // Made last and reset first, so it can use every service for as long as it lives.
    std::unique_ptr<AppCore> _appCore;
};
