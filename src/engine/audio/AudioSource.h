#pragma once

#include "engine/audio/Audio.h"

/// Plays one clip at a time, on real time. Destroying it stops the sound.
class AudioSource {
public:
    explicit AudioSource(Audio& audio) : _audio(audio) {}
    AudioSource(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    const AudioClip& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);
    float Volume() const { return _volume; }
    /// From 0 to 1; heard at once.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// The speed of playback, 1 being as recorded; heard at once, and the clip then ends sooner or later.
    void SetPitch(float pitch);
    /// Holds from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    /// Whether its clip is a call, under which the loops step back. Holds from the next `Play`.
    void SetCall(bool call) { _call = call; }

    /// From the beginning. Does nothing without a clip.
    void Play();
    void Stop();
    /// Stops what is playing, and lets it fade out over that many seconds.
    void FadeOut(float seconds);
    /// Until the clip has played its length at its pitch, or for ever if it loops. Goes by the frame clock's real
    /// time, which a game pause or speed leaves alone, so the answer is the same with and without a sound device.
    bool IsPlaying() const;

private:
    double Now() const;

    Audio& _audio;
    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _call = false;
    std::shared_ptr<Voice> _voice;
    double _endTime = 0;
};
