#pragma once

#include "engine/scene/Node.h"
#include "game/battle/vfx/EffectTemplate.h"

class ClipPlayer;
class ParticleEmitter;
class ResourcesService;

/// A pooled effect: a clip, particles or a picture, as its template says. Its node is active while it shows.
class VEffect : public Component {
public:
    VEffect(Node& node, const EffectTemplate& look, ResourcesService& resources);

    /// Starts the particles and a sequence of the clip, at a global position.
    void Show(Vec2 position, int sequence = 0);
    void Stop() { SetActive(false); }
    /// Seconds of game time.
    float Duration() const { return _duration; }

protected:
    const EffectTemplate& _look;
    /// Null for an effect without a clip.
    ClipPlayer* _clipController = nullptr;
    float _duration;

private:
    std::vector<ParticleEmitter*> _particles;
};

/// The flash of a hit: one of the clip's sequences, by name.
class HitEffect : public VEffect {
public:
    using VEffect::VEffect;

    /// An unknown name is logged, and plays what was played last.
    void ShowHit(Vec2 basePosition, std::string_view sequenceName, float upperEffectYOffset);
};

/// What a fallen unit leaves on the road. It stays when its sequence has ended.
class DeathEffect : public VEffect {
public:
    using VEffect::VEffect;

    void ShowRemains(Vec2 position, bool isEnemy);
};

/// A coin or a crystal that flies over the screen to a counter, on real time. Positions are the canvas's.
class CoinEffect : public VEffect {
public:
    using VEffect::VEffect;

    /// Springs out of the fight first.
    void ShowCoinEffect(Vec2 startPosition, Vec2 endPos, std::function<void()> onLanded);
    /// Scatters from the middle of the screen first, after `delay` seconds.
    void ShowMenuEffect(float delay, Vec2 endPos, std::function<void()> onLanded);

private:
    Vec2 ToParent(Vec2 global) const;
};
