#pragma once

class AdsService;
class AnalyticsService;
class BalanceService;
class DailyRewardService;
class DateTimeService;
class Device;
class HintService;
class KeyValueStore;
class Localization;
class Log;
class ResourcesService;
class SaveLoadService;
class SharedData;
class SignalBus;
class SkillsController;
class SoundsService;
class TutorialService;
struct Content;
struct Settings;

/// What screens and flows are built with. All of it outlives them, and a screen includes only what it uses.
struct GameServices {
    Log& log;
    Localization& localization;
    KeyValueStore& store;
    Device& device;
    const Settings& settings;
    Content& content;
    SignalBus& signalBus;
    SharedData& sharedData;
    SaveLoadService& saveLoadService;
    ResourcesService& resourcesService;
    DateTimeService& dateTimeService;
    SoundsService& soundsService;
    AnalyticsService& analyticsService;
    AdsService& adsService;
    BalanceService& balanceService;
    DailyRewardService& dailyRewardService;
    SkillsController& skillsController;
    TutorialService& tutorialService;
    HintService& hintService;
};
