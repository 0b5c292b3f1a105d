#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibraryReports.h"
#include "engine/base/Log.h"

#include <thread>

/// The sound device, fed by a mixer. It is opened in the background, and without one the game runs silent and says so
/// once in its log. What the sound library says of itself goes to the log at debug level.
class Speakers final : public AudioOutput {
public:
    explicit Speakers(Log& log);
    ~Speakers() override;

    void Play(std::shared_ptr<Voice> voice) override { _mixer.Add(std::move(voice)); }
    void SetPaused(bool paused) override { _mixer.SetPaused(paused); }
    void Poll() override;

private:
    enum class Outcome { Opening, Open, Missing, Told };

    /// What the device asks for at a time: 23 ms.
    static constexpr int BlockFrames = 1024;

    void Open();
    bool OpenDevice();

    Log& _log;
    Mixer _mixer{BlockFrames};
    std::atomic<Outcome> _outcome = Outcome::Opening;
    SoundLibraryReports _libraryReports;
    std::thread _opener;
};
