#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Math.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

/// Sums voices into stereo frames, decoding and resampling as it goes, and keeps the sum from clipping.
/// One thread may call `Mix` while another adds voices, and the second never waits for decoding.
///
/// A voice begins at its own moment, as far from the voices before it as the frame clock puts it, and not at the
/// edge of the block in which it is mixed. Copies of one clip that sound at once are each played softer, and the loops
/// step back while a call sounds. A loop plays its clip through once, and then again and again from its loop start.
/// A pause fades the whole mix out and then holds every voice where it is, and the end of a pause fades it back in.
class Mixer {
public:
    /// Frames per second.
    static constexpr int Rate = 44100;
    /// Beyond these numbers the effect nearest its end gives way. Loops never do.
    static constexpr int MostEffects = 24;
    static constexpr int MostOfOneClip = 3;
    /// The loudest a frame may be.
    static constexpr float Ceiling = 0.95f;
    /// The loops' gain while a call sounds. They step back in a twentieth of a second, and come back in a second.
    static constexpr float Ducked = 0.2f;
    /// How long the mix takes to fade out as a pause begins, and in as it ends, in seconds.
    static constexpr float PauseFade = 0.15f;

    /// `lead` is how many frames after its moment a voice is heard: as many as a block of the sound device, so
    /// that voices begun between two blocks keep their distances.
    explicit Mixer(int lead = 0);
    ~Mixer();

    void Add(std::shared_ptr<Voice> voice);
    /// The next frames, added voices included.
    void Mix(std::span<Vec2> frames);
    /// Lets the next frames pass unheard, as `Mix` would but without decoding anything.
    void Skip(std::size_t count);
    /// May be called from any thread. While paused, once faded out, neither `Mix` nor `Skip` moves any voice on.
    void SetPaused(bool paused) { _paused = paused; }

private:
    class Channel;

    void StartAdded();
    void Start(std::shared_ptr<Voice> voice);
    std::int64_t StartFrame(const Voice& voice);
    void Soften();
    void Duck();
    void Limit(std::span<Vec2> frames);
    /// How many of the next frames are heard or skipped before a pause holds the voices: all while not paused.
    std::size_t BeforeHold(std::size_t count, bool paused) const;
    void FadeForPause(std::span<Vec2> frames, bool paused);

    int _lead;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _added;
    std::vector<std::unique_ptr<Channel>> _channels;
    /// Frames mixed or skipped so far.
    std::int64_t _frames = 0;
    /// The frame clock's time at the first frame, as the voices' times place it.
    std::optional<double> _origin;
    float _limiterGain = 1;
    std::atomic<bool> _paused = false;
    /// From 0, paused and faded out, to 1, playing.
    float _pauseGain = 1;
};
