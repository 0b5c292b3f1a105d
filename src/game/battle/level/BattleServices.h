#pragma once

class PathFinder;
class ResourcesService;
class Scene;
class SharedData;
class SignalBus;
class SoundsService;
class VFXService;
struct Content;

/// What a battle level is built from. All of it outlives the level.
struct BattleServices {
    Scene& scene;
    SignalBus& signalBus;
    SharedData& sharedData;
    const Content& content;
    ResourcesService& resourcesService;
    SoundsService& soundsService;
    VFXService& vfxService;
    PathFinder& pathFinder;
};
