#include "engine/audio/Mixer.h"

#include "engine/audio/OggStream.h"

#include <array>

namespace {

/// The same effect started again sooner than this is not heard as a second sound, only as a louder one.
constexpr std::size_t RepeatFrames = Mixer::Rate * 40 / 1000;
/// The most that a voice's gain moves from one frame to the next: a 5 ms ramp, which does not click.
constexpr float GainStep = 200.0f / Mixer::Rate;
constexpr float Ceiling = 0.95f;
/// The share of the way back to full gain that the limiter goes in a frame.
constexpr float LimiterRelease = 4.0f / Mixer::Rate;

/// Catmull-Rom between the middle two of four samples.
Vec2 Interpolate(const std::array<Vec2, 4>& samples, float t) {
    const auto& [a, b, c, d] = samples;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace

/// A voice with its decoder.
class Mixer::Channel {
public:
    explicit Channel(std::shared_ptr<Voice> voice)
        : _voice(std::move(voice)), _stream(_voice->clip.File()), _gain(_voice->volume) {}

    Voice& GetVoice() const { return *_voice; }
    std::size_t FramesPlayed() const { return _framesPlayed; }
    float SecondsLeft() const {
        return _voice->clip.Length() / _voice->pitch - static_cast<float>(_framesPlayed) / Rate;
    }
    bool HasEnded() const { return _drained || (_voice->stopped && _gain == 0); }

    void AddTo(std::span<Vec2> frames) {
        const float volume = _voice->stopped ? 0 : _voice->volume.load();
        const float step = _voice->pitch * static_cast<float>(_stream.Rate()) / Rate;
        for (Vec2& frame : frames) {
            for (; _position >= 1; _position -= 1)
                _samples = {_samples[1], _samples[2], _samples[3], NextSample()};
            _gain = std::clamp(volume, _gain - GainStep, _gain + GainStep);
            frame += Interpolate(_samples, _position) * _gain;
            _position += step;
        }
        _framesPlayed += frames.size();
    }

private:
    Vec2 NextSample() {
        if (_drained)
            return Vec2{0};
        std::optional<Vec2> sample = _stream.Next();
        if (!sample && _voice->loop) {
            _stream.Rewind();
            sample = _stream.Next();
        }
        _drained = !sample;
        return sample.value_or(Vec2{0});
    }

    std::shared_ptr<Voice> _voice;
    OggStream _stream;
    float _gain;
    std::array<Vec2, 4> _samples{};
    /// Past the second of the samples; it starts where the clip's first sample moves into that place.
    float _position = 3;
    std::size_t _framesPlayed = 0;
    bool _drained = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_mutex);
    // Nothing may be mixing, as when there is no sound device.
    std::erase_if(_added, [](const auto& added) { return added->stopped.load(); });
    _added.push_back(std::move(voice));
}

void Mixer::Mix(std::span<Vec2> frames) {
    std::vector<std::shared_ptr<Voice>> added;
    {
        const std::lock_guard lock(_mutex);
        added.swap(_added);
    }
    for (auto& voice : added)
        if (!voice->stopped)
            Start(std::move(voice));

    std::ranges::fill(frames, Vec2{0});
    for (const auto& channel : _channels)
        channel->AddTo(frames);
    std::erase_if(_channels, [](const auto& channel) { return channel->HasEnded(); });
    Limit(frames);
}

void Mixer::Start(std::shared_ptr<Voice> voice) {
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
        if (!alike.empty() && alike.back()->FramesPlayed() < RepeatFrames)
            return;
        if (alike.size() >= MostOfOneClip)
            alike.front()->GetVoice().stopped = true;
        else if (effects.size() >= MostEffects)
            std::ranges::min(effects, {}, &Channel::SecondsLeft)->GetVoice().stopped = true;
    }
    _channels.push_back(std::make_unique<Channel>(std::move(voice)));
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
