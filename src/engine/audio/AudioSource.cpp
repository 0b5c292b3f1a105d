#include "engine/audio/AudioSource.h"

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice)
        _voice->volume = _volume;
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.1f, 4.0f);
    if (_voice)
        _voice->pitch = _pitch;
}

void AudioSource::Play() {
    Stop();
    if (!_clip)
        return;
    _voice = std::make_shared<Voice>();
    _voice->clip = _clip;
    _voice->loop = _loop;
    _voice->volume = _volume;
    _voice->pitch = _pitch;
    _endTime = _audio._clock.Now(TimeBase::Real) + _clip.Length() / _pitch;
    _audio._output.Play(_voice);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, nullptr))
        voice->stopped = true;
}

bool AudioSource::IsPlaying() const {
    return _voice && (_voice->loop || _audio._clock.Now(TimeBase::Real) < _endTime);
}
