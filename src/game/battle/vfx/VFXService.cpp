/*
 * Lends effects from one pool per type: a request takes an effect, shows it, and arranges its
 * return. Short effects come back after their duration of game time, flying pieces when they land,
 * and remains when the level unloads. Pools hold raw pointers to effects that live under two
 * parent nodes, so Init must create those parents before anything is shown, and Dispose drops the
 * pointers before it destroys them.
 */
#include "game/battle/vfx/VFXService.h"

#include "engine/base/SignalBus.h"
#include "engine/graphics/ArtWarmUp.h"
#include "engine/scene/Scene.h"
#include "game/battle/level/LevelViewController.h"
#include "game/battle/level/SortingOrders.h"
#include "game/battle/vfx/VEffect.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/EffectSignals.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"

VFXService::VFXService(Scene& scene, SignalBus& signalBus, SharedData& sharedData, ResourcesService& resourcesService)
    : _scene(scene), _signalBus(signalBus), _sharedData(sharedData), _resourcesService(resourcesService) {}

void VFXService::Init(const VFXAnchors& anchors) {
    _anchors = anchors;
    _worldEffects = _scene.World().AddChild("Effects");
    _worldEffects->SetSortingOrder(SortingOrders::Effects);
    _flyingEffects = anchors.flyingParent->AddChild("FlyingEffects");
    _subscription = _signalBus.Subscribe<ShowVFXSignal>(
        [this](const ShowVFXSignal& signal) { ShowVFX(signal.EffectType, signal.EffectPosition); });
}

void VFXService::Dispose() {
    // Goes first, so that no signal can ask for an effect while the pools and parents are going
    // away.
    _subscription.Reset();
    _effectsPool.clear();
    _activeDeathEffects.clear();
    for (const Weak<Node>& parent : {_worldEffects, _flyingEffects})
        if (parent)
            parent->Destroy();
}

void VFXService::OnLevelUnload() {
    // The exchange empties the list before the loop, so a second unload cannot put the same
    // remains into the pool twice.
    for (VEffect* remains : std::exchange(_activeDeathEffects, {}))
        EnqueueEffect(*remains, VFXType::DeathEffect);
}

void VFXService::WarmUp(ArtWarmUp& warmUp) {
    using enum VFXType;
    for (const VFXType type : {HitEffect, DeathEffect, DodgeEffect, CriticalHitEffect, BaseHealEffect})
        if (const std::string& clip = _resourcesService.LoadEffect<EffectTemplate>(type)->clip; !clip.empty())
            warmUp.Add(_resourcesService.LoadClip(clip, {}, false));
}

void VFXService::ShowVFX(VFXType type, Vec2 position) {
    VEffect& effect = Take(type);
    effect.Show(position);
    EnqueueWhenOver(effect, type);
}

void VFXService::ShowHitVFX(Vec2 basePosition, std::string_view effectName, float upperEffectYOffset) {
    auto& effect = static_cast<HitEffect&>(Take(VFXType::HitEffect));
    // Must precede the enqueueing, which reads the duration that ShowHit takes from the sequence.
    effect.ShowHit(basePosition, effectName, upperEffectYOffset);
    EnqueueWhenOver(effect, VFXType::HitEffect);
}

void VFXService::ShowDeathVFX(Vec2 position, bool isEnemy) {
    auto& effect = static_cast<DeathEffect&>(Take(VFXType::DeathEffect));
    effect.ShowRemains(position, isEnemy);
    // No timer returns remains; they stay out of the pool until OnLevelUnload.
    _activeDeathEffects.push_back(&effect);
}

void VFXService::ShowCoinVFX(Vec2 position, int coinsCount) {
    auto& coin = static_cast<CoinEffect&>(Take(VFXType::EnemyDeath));
    // One coin stands for the whole amount: with coinsCount 5, a single coin flies and
    // OnCoinCollected(5) is called once. The battle is held weakly from the launch, so a late coin
    // cannot credit the next battle, yet it still returns to its pool.
    coin.ShowCoinEffect(_scene.WorldToCanvas() * position, _anchors.battleCoins->GlobalPosition(),
                        [this, &coin, coinsCount, battle = Weak(_sharedData.LevelController)] {
                            EnqueueEffect(coin, VFXType::EnemyDeath);
                            if (battle)
                                battle->OnCoinCollected(coinsCount);
                        });
}

void VFXService::ShowMenuVFX(VFXType type, int count, const Node& counter) {
    // Pieces start one after another: if the interval were 0.1 seconds, three would wait 0, 0.1
    // and 0.2. A count of zero shows nothing.
    for (int i = 0; i < count; ++i) {
        auto& piece = static_cast<CoinEffect&>(Take(type));
        piece.ShowMenuEffect(GiveResourcesWithAnimationSignal::EffectsInterval * i, counter.GlobalPosition(),
                             [this, &piece, type] { EnqueueEffect(piece, type); });
    }
}

// A spawned effect is not in the pool yet; it joins when its first showing is over.
VEffect& VFXService::Take(VFXType type) {
    std::deque<VEffect*>& pool = _effectsPool[type];
    if (pool.empty())
        return SpawnEffect(type);
    VEffect& oldest = *pool.front();
    pool.pop_front();
    return oldest;
}

VEffect& VFXService::SpawnEffect(VFXType type) {
    // The service keeps an effect's template loaded for good.
    const EffectTemplate& look = *_resourcesService.LoadEffect<EffectTemplate>(type);
    const std::string name(ToString(type));
    // The class chosen here must match the static_casts in the Show methods, since a pool holds
    // just what this makes for its type.
    switch (type) {
    case VFXType::EnemyDeath:
    case VFXType::MenuCoinEffect:
    case VFXType::MenuCrystalEffect:
        return _flyingEffects->CreateInactive<CoinEffect>(name, {}, look, _resourcesService);
    case VFXType::HitEffect: return _worldEffects->CreateInactive<HitEffect>(name, {}, look, _resourcesService);
    case VFXType::DeathEffect: return _worldEffects->CreateInactive<DeathEffect>(name, {}, look, _resourcesService);
    default: return _worldEffects->CreateInactive<VEffect>(name, {}, look, _resourcesService);
    }
}

// Call it once per showing: an effect queued twice would be lent to two users at once.
void VFXService::EnqueueEffect(VEffect& effect, VFXType type) {
    effect.Stop();
    _effectsPool[type].push_back(&effect);
}

void VFXService::EnqueueWhenOver(VEffect& effect, VFXType type) {
    effect.GetNode().Play(
        GameTime, Interval(effect.Duration()).OnComplete([this, &effect, type] { EnqueueEffect(effect, type); }));
}
