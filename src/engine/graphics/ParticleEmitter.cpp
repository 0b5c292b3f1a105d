/*
 * Play stores only a start time, an emission length and a seed; Draw derives from these and the
 * clock which particles can be alive and hands each one's index and age to DrawParticle. That
 * index, mixed with the seed, fixes a particle's traits, so nothing is stored per particle. The
 * burst takes the indices below the count, and the steady stream those from there on.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"

#include <bit>

namespace {

/// The value at a share of the way through evenly spread stops.
template <class T>
T Along(const std::vector<T>& stops, float share, T whenEmpty) {
    if (stops.empty())
        return whenEmpty;
    const float place = share * static_cast<float>(stops.size() - 1);
    // With three stops, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // At a share of 1 the clamp below keeps the upper index inside the list.
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

/// Spreads neighbouring numbers far apart.
std::uint64_t Scramble(std::uint64_t value) {
    value = (value ^ value >> 32) * 0xd6e8feb86659fd93;
    return value ^ value >> 32;
}

} // namespace

ParticleEmitter::ParticleEmitter(Node& node, ParticleSettings settings, TimeBase timeBase)
    : Drawable(node), _settings(std::move(settings)), _timeBase(timeBase) {
    for (const std::string& address : _settings.pictures)
        _pictures.push_back(GetScene().GetAssets().LoadPicture(address));
    const auto& sizes = _settings.sizeOverLife;
    _largestSize = _settings.size.y * (sizes.empty() ? 1 : std::ranges::max(sizes));
}

void ParticleEmitter::Play() {
    const FrameClock& clock = GetRuntime().clock;
    _startTime = clock.Now(_timeBase);
    _emitSeconds = _settings.duration > 0 ? _settings.duration : std::numeric_limits<double>::infinity();
    // Without a rate only the burst counts; an endless emission time would keep IsPlaying true for
    // good.
    if (_settings.rate <= 0)
        _emitSeconds = 0;
    // Two bursts of one frame differ by their places.
    _seed = Scramble(clock.Frame() ^ Scramble(std::bit_cast<std::uint64_t>(GetNode().GlobalPosition())));
}

bool ParticleEmitter::IsPlaying() const {
    // The last particle is born before emission ends and lives at most the longest life.
    return _startTime && Elapsed() < _emitSeconds + _settings.life.y;
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (!IsPlaying() || _pictures.empty())
        return;
    const double elapsed = Elapsed();
    if (elapsed < _settings.life.y)
        for (int i = 0; i < _settings.count; ++i)
            DrawParticle(context, i, static_cast<float>(elapsed));

    const double rate = std::max(_settings.rate, 0.0f);
    // Particle i is born at i / rate. At rate 10, longest life 1 and 2.55 seconds elapsed, this
    // visits 15 to 25; number 15, aged 1.05, is then dropped by DrawParticle.
    const auto first = static_cast<std::int64_t>(std::max(elapsed - _settings.life.y, 0.0) * rate);
    const auto end = static_cast<std::int64_t>(std::ceil(std::min(elapsed, _emitSeconds) * rate));
    for (std::int64_t i = first; i < end; ++i)
        DrawParticle(context, _settings.count + i, static_cast<float>(elapsed - i / rate));
}

// Needs a start time, so callers check IsPlaying or `_startTime` first.
double ParticleEmitter::Elapsed() const {
    return GetRuntime().clock.Now(_timeBase) - *_startTime;
}

void ParticleEmitter::DrawParticle(DrawContext& context, std::uint64_t index, float age) const {
    // The same seed gives the particle the same traits on every frame.
    Random random(Scramble(_seed + index));
    // Each call takes the next random number, so a draw that depended on age would shift all later
    // traits between frames.
    const auto within = [&](Vec2 range) { return glm::mix(range.x, range.y, random.Value()); };
    const float life = within(_settings.life);
    if (age < 0 || age >= life)
        return;

    const Vec2 start = _settings.area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    const float heading = _settings.direction + _settings.spread * (random.Value() - 0.5f);
    // Integral of the decaying speed: the distance levels off at speed / drag. Gravity is not
    // damped.
    const float coasted = _settings.drag > 0 ? (1 - std::exp(-_settings.drag * age)) / _settings.drag : age;
    const Vec2 position =
        start + DirectionOf(heading) * within(_settings.speed) * coasted - Vec2{0, _settings.gravity * age * age / 2};
    const float startAngle = within(_settings.rotation) + (_settings.aligned ? heading : 0);
    const float angle = startAngle + within(_settings.spin) * age;
    const float size = within(_settings.size) * Along(_settings.sizeOverLife, age / life, 1.0f);

    const Picture& picture = random.Pick(_pictures);
    const Affine placement = Affine::From(position, angle, Vec2{size * _artScale}) * Affine{.origin = -picture.Pivot()};
    context.DrawPicture(picture, placement, _largestSize * _artScale,
                        _tint * Along(_settings.colorOverLife, age / life, White));
}
