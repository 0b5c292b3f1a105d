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
    const float previous = std::exchange(_pitch, std::clamp(pitch, 0.1f, 4.0f));
    if (!_voice)
        return;
    _voice->pitch = _pitch;
    const double now = Now();
    _endTime = now + std::max(_endTime - now, 0.0) * previous / _pitch;
}

void AudioSource::Play() {
    Stop();
    if (!_clip)
        return;
    const FrameClock& clock = _audio._clock;
    _voice = std::make_shared<Voice>();
    _voice->clip = _clip;
    _voice->loop = _loop;
    _voice->call = _call;
    _voice->volume = _volume;
    _voice->pitch = _pitch;
    _voice->frameTime = Now();
    _voice->later = _audio._moments.Value() * clock.Delta(TimeBase::Real);
    _endTime = Now() + _clip.Length() / _pitch;
    _audio._output.Play(_voice);
}

void AudioSource::Stop() {
    // A clip that has played its length by the clock may still be sounding its last moments, which the device
    // began a little later: it is left to end by itself.
    if (const auto voice = std::exchange(_voice, nullptr); voice && (voice->loop || Now() < _endTime))
        voice->stopped = true;
}

void AudioSource::FadeOut(float seconds) {
    if (_voice)
        _voice->release = seconds;
    Stop();
}

bool AudioSource::IsPlaying() const {
    return _voice && (_voice->loop || Now() < _endTime);
}

double AudioSource::Now() const {
    return _audio._clock.Now(TimeBase::Real);
}
