#pragma once

#include "engine/assets/Picture.h"
#include "engine/base/FrameClock.h"
#include "engine/graphics/ParticleSettings.h"
#include "engine/graphics/Sprite.h"

#include <optional>

/// Throws out small pictures in its node's space. Each particle is worked out from the clock when it is drawn, so
/// stepping costs nothing, and the game's random numbers are left alone.
class ParticleEmitter : public Drawable {
public:
    /// Loads the pictures through the scene's assets.
    ParticleEmitter(Node& node, ParticleSettings settings, TimeBase timeBase = TimeBase::Game);

    /// Starts anew, without the particles of the last run.
    void Play();
    /// Stops, and removes the particles at once.
    void Clear() { _startTime.reset(); }
    /// Whether it still emits, or a particle may still live.
    bool IsPlaying() const;

    const ParticleSettings& Settings() const { return _settings; }
    /// Multiplied with the particles' own colours.
    void SetTint(Color tint) { _tint = tint; }
    /// Local units per SVG unit of a particle of size 1; `WorldArtScale` at first.
    void SetArtScale(float scale) { _artScale = scale; }

    void Draw(DrawContext& context) override;

private:
    double Elapsed() const;
    void DrawParticle(DrawContext& context, std::uint64_t index, float age) const;

    ParticleSettings _settings;
    TimeBase _timeBase;
    std::vector<Picture> _pictures;
    float _largestSize = 1;
    std::optional<double> _startTime;
    /// For how long after the start it emits.
    double _emitSeconds = 0;
    std::uint64_t _seed = 0;
    Color _tint = White;
    float _artScale = WorldArtScale;
};
