#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Math.h"

#include <mutex>
#include <span>
#include <vector>

/// Sums voices into stereo frames, decoding and resampling as it goes, and keeps the sum from clipping.
/// One thread may call `Mix` while another adds voices, and the second never waits for decoding.
class Mixer {
public:
    /// Frames per second.
    static constexpr int Rate = 44100;
    /// Beyond these numbers the effect nearest its end gives way. Loops never do.
    static constexpr int MostEffects = 24;
    static constexpr int MostOfOneClip = 3;

    Mixer();
    ~Mixer();

    void Add(std::shared_ptr<Voice> voice);
    void Mix(std::span<Vec2> frames);

private:
    class Channel;

    void Start(std::shared_ptr<Voice> voice);
    void Limit(std::span<Vec2> frames);

    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _added;
    std::vector<std::unique_ptr<Channel>> _channels;
    float _limiterGain = 1;
};
