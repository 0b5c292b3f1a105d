#pragma once

#include "engine/scene/Node.h"
#include "game/content/VFXType.h"

#include <deque>
#include <map>

class ArtWarmUp;
class ResourcesService;
class SharedData;
class SignalBus;
class VEffect;

/// The nodes of the canvas that coins and crystals fly in and to.
struct VFXAnchors {
    Node* flyingParent = nullptr;
    Node* menuCoins = nullptr;
    Node* menuCrystals = nullptr;
    Node* battleCoins = nullptr;
};

/// Plays the game's short effects from pools, which grow on demand and last from `Init` to `Dispose`.
/// Positions are in the world. What flies over the screen runs on real time, the rest on game time.
class VFXService {
public:
    VFXService(Scene& scene, SignalBus& signalBus, SharedData& sharedData, ResourcesService& resourcesService);

    void Init(const VFXAnchors& anchors);
    void Dispose();
    /// Clears the remains off the road.
    void OnLevelUnload();
    /// Adds the art of a battle's effects.
    void WarmUp(ArtWarmUp& warmUp);

    void ShowVFX(VFXType type, Vec2 position);
    /// Most hits show `upperEffectYOffset` above the ground.
    void ShowHitVFX(Vec2 basePosition, std::string_view effectName, float upperEffectYOffset);
    void ShowDeathVFX(Vec2 position, bool isEnemy);
    /// A coin flies to the battle's counter. When it lands it credits the battle that it was dropped in, if that is
    /// still there.
    void ShowCoinVFX(Vec2 position, int coinsCount);

    /// These two only show that many pieces flying to the menu's counter, and credit nothing.
    void ShowMenuCoinsVFX(int coinsCount) { ShowMenuVFX(VFXType::MenuCoinEffect, coinsCount, *_anchors.menuCoins); }
    void ShowMenuCrystalVFX(int count) { ShowMenuVFX(VFXType::MenuCrystalEffect, count, *_anchors.menuCrystals); }

private:
    void ShowMenuVFX(VFXType type, int count, const Node& counter);
    VEffect& Take(VFXType type);
    VEffect& SpawnEffect(VFXType type);
    void EnqueueEffect(VEffect& effect, VFXType type);
    void EnqueueWhenOver(VEffect& effect, VFXType type);

    Scene& _scene;
    SignalBus& _signalBus;
    SharedData& _sharedData;
    ResourcesService& _resourcesService;
    VFXAnchors _anchors;
    Weak<Node> _worldEffects;
    Weak<Node> _flyingEffects;
    std::map<VFXType, std::deque<VEffect*>> _effectsPool;
    std::vector<VEffect*> _activeDeathEffects;
    Subscription _subscription;
};
