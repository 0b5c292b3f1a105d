#include "engine/audio/Mixer.h"

#include "engine/audio/OggStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

/// The same effect started again sooner than this is not heard as a second sound, only as a louder one.
constexpr std::int64_t RepeatFrames = Mixer::Rate * 40 / 1000;
/// The most that a voice's gain moves from one frame to the next: a 5 ms ramp, which does not click.
constexpr float GainStep = 200.0f / Mixer::Rate;
/// What the loops' gain is multiplied by in a frame while they step back under a call, and while they come back.
const float DuckFall = std::pow(Mixer::Ducked, 20.0f / Mixer::Rate);
const float DuckRise = std::pow(1 / Mixer::Ducked, 1.0f / Mixer::Rate);
/// How far the pause's fade goes in a frame.
constexpr float PauseFadeStep = 1 / (Mixer::PauseFade * Mixer::Rate);
/// The share of the way back to full gain that the limiter goes in a frame.
constexpr float LimiterRelease = 4.0f / Mixer::Rate;
/// How far a voice may be from where the frame clock puts it, in frames, before the clock is read afresh: the
/// clock stalls, and the device's blocks come unevenly.
constexpr double Slack = Mixer::Rate / 20.0;

/// Catmull-Rom between the middle two of four samples.
Vec2 Interpolate(const std::array<Vec2, 4>& samples, float t) {
    const auto& [a, b, c, d] = samples;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace

/// A voice with its decoder, which is opened when the voice is first heard.
class Mixer::Channel {
public:
    Channel(std::shared_ptr<Voice> voice, std::int64_t start, std::int64_t wait)
        : _voice(std::move(voice)), _start(start), _wait(wait), _gain(_voice->volume) {}

    Voice& GetVoice() const { return *_voice; }
    /// The frame of the mix at which it begins.
    std::int64_t StartFrame() const { return _start; }
    float SecondsLeft() const {
        return static_cast<float>(_wait) / Rate + (_voice->clip.Length() - static_cast<float>(_played)) / _voice->pitch;
    }
    /// One stopped before it was heard ends at once, and one stopped while heard once it has faded out.
    bool HasEnded() const { return _drained || (_voice->stopped && (!_stream || _gain == 0)); }
    /// Of the copies of its clip that sound at once, each is this much softer.
    void SetCrowd(float crowd) {
        _crowd = crowd;
        // Clips begin at zero, so one that has not been heard yet takes its gain at once.
        if (!_stream)
            _gain = Target();
    }
    /// For a loop: whether it steps back under a call.
    void SetDucked(bool ducked) {
        _duckTarget = ducked ? Ducked : 1;
        if (!_stream)
            _duck = _duckTarget;
    }

    void AddTo(std::span<Vec2> frames) {
        frames = frames.subspan(Await(frames.size()));
        if (frames.empty() || (!_stream && _voice->stopped))
            return;
        if (!_stream)
            _stream.emplace(_voice->clip.File());
        if (std::exchange(_behind, false))
            CatchUp();
        const float target = Target();
        const float gainStep = _voice->stopped ? ReleaseStep() : GainStep;
        const float step = _voice->pitch * static_cast<float>(_stream->Rate()) / Rate;
        for (Vec2& frame : frames) {
            for (; _position >= 1; _position -= 1)
                _samples = {_samples[1], _samples[2], _samples[3], NextSample()};
            _gain = std::clamp(target, _gain - gainStep, _gain + gainStep);
            _duck =
                _duck > _duckTarget ? std::max(_duckTarget, _duck * DuckFall) : std::min(_duckTarget, _duck * DuckRise);
            frame += Interpolate(_samples, _position) * (_gain * _duck);
            _position += step;
        }
        _played += static_cast<double>(frames.size()) * step / _stream->Rate();
    }

    void Skip(std::size_t count) {
        count -= Await(count);
        if (count == 0)
            return;
        _gain = Target();
        _duck = _duckTarget;
        _played += static_cast<double>(count) * _voice->pitch / Rate;
        _behind = true;
        _drained = _drained || (!_voice->loop && _played >= _voice->clip.Length());
    }

private:
    /// Lets what is left of the wait pass, and answers how many of the frames it took.
    std::size_t Await(std::size_t count) {
        const auto waited = std::min(static_cast<std::size_t>(_wait), count);
        _wait -= static_cast<std::int64_t>(waited);
        return waited;
    }

    float Target() const { return _voice->stopped ? 0 : _voice->volume * _crowd; }

    /// How far the gain falls in a frame once the voice is stopped: from where it was to silence in its release.
    float ReleaseStep() {
        if (!_releaseStep)
            _releaseStep = std::min(GainStep, _gain / (std::max(_voice->release.load(), 1e-3f) * Rate));
        return *_releaseStep;
    }

    /// Moves on to where it would be had it been heard all along.
    void CatchUp() {
        const double frames = static_cast<double>(_stream->Frames());
        double position = _played * _stream->Rate();
        if (const auto start = static_cast<double>(_voice->clip.LoopStart()); _voice->loop && position >= frames)
            position = start + std::fmod(position - start, frames - start);
        if (position >= frames) {
            _drained = true;
            return;
        }
        // From one sample earlier, which the interpolation also reads.
        const double from = std::max(std::floor(position) - 1, 0.0);
        _stream->Seek(static_cast<std::int64_t>(from));
        _samples = {};
        _position = 3 + static_cast<float>(position - from);
    }

    Vec2 NextSample() {
        if (_drained)
            return Vec2{0};
        std::optional<Vec2> sample = _stream->Next();
        if (!sample && _voice->loop) {
            _stream->Seek(_voice->clip.LoopStart());
            sample = _stream->Next();
        }
        _drained = !sample;
        return sample.value_or(Vec2{0});
    }

    std::shared_ptr<Voice> _voice;
    std::int64_t _start;
    /// Frames to go before it begins.
    std::int64_t _wait;
    std::optional<OggStream> _stream;
    float _gain;
    std::optional<float> _releaseStep;
    float _crowd = 1;
    float _duck = 1;
    float _duckTarget = 1;
    std::array<Vec2, 4> _samples{};
    /// Past the second of the samples; it starts where the clip's first sample moves into that place.
    float _position = 3;
    /// Seconds of the clip, heard or skipped, loops included.
    double _played = 0;
    /// Whether frames were skipped since it was last heard.
    bool _behind = false;
    bool _drained = false;
};

Mixer::Mixer(int lead) : _lead(lead) {}
Mixer::~Mixer() = default;

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_mutex);
    // Nothing may be mixing, as when there is no sound device.
    std::erase_if(_added, [](const auto& added) { return added->stopped.load(); });
    _added.push_back(std::move(voice));
}

void Mixer::Mix(std::span<Vec2> frames) {
    std::ranges::fill(frames, Vec2{0});
    const bool paused = _paused;
    frames = frames.first(BeforeHold(frames.size(), paused));
    if (frames.empty())
        return;
    StartAdded();
    for (const auto& channel : _channels)
        channel->AddTo(frames);
    std::erase_if(_channels, [](const auto& channel) { return channel->HasEnded(); });
    Limit(frames);
    FadeForPause(frames, paused);
    _frames += static_cast<std::int64_t>(frames.size());
}

void Mixer::Skip(std::size_t count) {
    const bool paused = _paused;
    count = BeforeHold(count, paused);
    if (count == 0)
        return;
    const float fade = static_cast<float>(count) * PauseFadeStep;
    _pauseGain = paused ? std::max(_pauseGain - fade, 0.0f) : std::min(_pauseGain + fade, 1.0f);
    StartAdded();
    for (const auto& channel : _channels)
        channel->Skip(count);
    std::erase_if(_channels, [](const auto& channel) { return channel->HasEnded(); });
    _limiterGain = 1 - (1 - _limiterGain) * std::pow(1 - LimiterRelease, static_cast<float>(count));
    _frames += static_cast<std::int64_t>(count);
}

std::size_t Mixer::BeforeHold(std::size_t count, bool paused) const {
    if (!paused)
        return count;
    return std::min(count, static_cast<std::size_t>(std::ceil(_pauseGain / PauseFadeStep)));
}

void Mixer::FadeForPause(std::span<Vec2> frames, bool paused) {
    if (_pauseGain == (paused ? 0 : 1))
        return;
    for (Vec2& frame : frames) {
        _pauseGain = paused ? std::max(_pauseGain - PauseFadeStep, 0.0f) : std::min(_pauseGain + PauseFadeStep, 1.0f);
        frame *= _pauseGain;
    }
}

void Mixer::StartAdded() {
    std::vector<std::shared_ptr<Voice>> added;
    {
        const std::lock_guard lock(_mutex);
        added.swap(_added);
    }
    for (auto& voice : added)
        if (!voice->stopped)
            Start(std::move(voice));
    Soften();
    Duck();
}

void Mixer::Start(std::shared_ptr<Voice> voice) {
    const std::int64_t start = StartFrame(*voice);
    if (!voice->loop) {
        std::vector<Channel*> effects;
        std::vector<Channel*> alike;
        for (const auto& channel : _channels) {
            const Voice& playing = channel->GetVoice();
            if (playing.loop || playing.stopped)
                continue;
            effects.push_back(channel.get());
            if (playing.clip == voice->clip)
                alike.push_back(channel.get());
        }
        if (!alike.empty() && std::abs(start - alike.back()->StartFrame()) < RepeatFrames)
            return;
        if (alike.size() >= MostOfOneClip)
            alike.front()->GetVoice().stopped = true;
        else if (effects.size() >= MostEffects)
            std::ranges::min(effects, {}, &Channel::SecondsLeft)->GetVoice().stopped = true;
    }
    _channels.push_back(std::make_unique<Channel>(std::move(voice), start, start - _frames));
}

std::int64_t Mixer::StartFrame(const Voice& voice) {
    const auto frameOf = [&] { return (voice.frameTime - *_origin) * Rate; };
    // The clock and the frames are tied anew when they have drifted apart, and a voice that comes late starts at
    // once.
    if (!_origin || frameOf() < static_cast<double>(_frames) - Slack ||
        frameOf() > static_cast<double>(_frames + _lead) + Slack)
        _origin = voice.frameTime - static_cast<double>(_frames + _lead) / Rate;
    return std::max(_frames, static_cast<std::int64_t>(std::llround(frameOf() + voice.later * Rate)));
}

void Mixer::Soften() {
    std::vector<std::pair<const AudioClip*, Channel*>> effects;
    for (const auto& channel : _channels)
        if (const Voice& voice = channel->GetVoice(); !voice.loop && !voice.stopped)
            effects.emplace_back(&voice.clip, channel.get());
    // So that a crowd's hits sound like a fuller hit and not like a louder rattle: n copies at 1 / sqrt(n) carry
    // the power of one.
    for (const auto& [clip, channel] : effects) {
        const auto copies = std::ranges::count_if(effects, [&](const auto& other) { return *other.first == *clip; });
        channel->SetCrowd(1 / std::sqrt(static_cast<float>(copies)));
    }
}

void Mixer::Duck() {
    const bool calling = std::ranges::any_of(_channels, [](const auto& channel) {
        const Voice& voice = channel->GetVoice();
        return voice.call && !voice.stopped;
    });
    for (const auto& channel : _channels)
        if (channel->GetVoice().loop)
            channel->SetDucked(calling);
}

void Mixer::Limit(std::span<Vec2> frames) {
    const auto allowed = [](Vec2 frame) { return Ceiling / std::max({std::abs(frame.x), std::abs(frame.y), Ceiling}); };

    // The gain starts down ahead of a peak, as far as this block lets it see, so that the wave keeps its shape.
    std::vector<float> gains(frames.size());
    float ahead = 1;
    for (std::size_t i = frames.size(); i-- > 0;)
        gains[i] = ahead = std::min(ahead + GainStep, allowed(frames[i]));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        _limiterGain = std::min(gains[i], _limiterGain + (1 - _limiterGain) * LimiterRelease);
        frames[i] *= _limiterGain;
    }
}
