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
    void Open();
    void Fill(std::span<Vec2> frames);

    Mixer _mixer;
    std::atomic<bool> _paused = false;
    std::thread _opener;
};
