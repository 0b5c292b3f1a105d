#pragma once

#include "engine/audio/Mixer.h"

#include <thread>

/// The sound device, fed by a mixer. It is opened in the background, and without one the game runs silent.
class Speakers final : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    void Play(std::shared_ptr<Voice> voice) override { _mixer.Add(std::move(voice)); }
    void SetPaused(bool paused) override { _paused = paused; }

private:
    /// What the device asks for at a time: 23 ms.
    static constexpr int BlockFrames = 1024;

    void Open();
    void Fill(std::span<Vec2> frames);

    Mixer _mixer{BlockFrames};
    std::atomic<bool> _paused = false;
    std::thread _opener;
};
