#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>

/// One playing of a clip, shared by its source and the thread that mixes it.
struct Voice {
    AudioClip clip;
    bool loop = false;
    /// A call that stands out, such as a battle's fanfare: the loops step back while it sounds.
    bool call = false;
    /// The frame clock's real time, in seconds, of the frame that began it.
    double frameTime = 0;
    /// How long after `frameTime` it begins, within the length of that frame. The game moves in whole frames, so
    /// the voices a crowd begins are spread over the frame instead of all sounding at its edge.
    float later = 0;
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> stopped = false;
    /// Once stopped, how long it takes to fade out, in seconds; when shorter than a click-free ramp, that ramp.
    std::atomic<float> release = 0;
};

/// Where sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A voice that does not loop may be left out or cut short when too many are playing.
    virtual void Play(std::shared_ptr<Voice> voice) = 0;
    /// Holds every voice where it is.
    virtual void SetPaused(bool paused) = 0;
    /// Called on the main thread once a frame, for news from the device's own thread.
    virtual void Poll() {}
};

/// The speakers' twin.
class SilentOutput final : public AudioOutput {
public:
    void Play(std::shared_ptr<Voice>) override {}
    void SetPaused(bool) override {}
};
