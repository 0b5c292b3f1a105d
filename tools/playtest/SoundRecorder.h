#pragma once

#include "engine/audio/Mixer.h"

#include <filesystem>

/// Sound as the player heard it, at `Mixer::Rate` frames per second.
struct Recording {
    std::vector<Vec2> frames;

    /// Of the loudest sample as a 16-bit file holds it, in dB of full scale; minus infinity for silence.
    float PeakDb() const;
    /// The root mean square of both channels as a phone's speaker plays them, which loses 12 dB an octave under
    /// 700 Hz, in dB of full scale.
    float LoudnessDb() const;
    /// As a 16-bit stereo WAV file.
    void Save(const std::filesystem::path& file) const;
};

/// The playtest's sound device. It mixes what the game plays on the virtual clock, so the same script gives the
/// same sound, but decodes only while it records.
class SoundRecorder final : public AudioOutput {
public:
    void Play(std::shared_ptr<Voice> voice) override { _mixer.Add(std::move(voice)); }
    void SetPaused(bool paused) override { _mixer.SetPaused(paused); }

    /// Heard while recording, and otherwise let pass unheard.
    void Pass(double seconds);
    /// Goes on with the recording that has begun, if one has.
    void StartRecording();
    /// What was heard since the start.
    Recording StopRecording();

private:
    Mixer _mixer;
    std::optional<Recording> _recording;
    double _seconds = 0;
    std::int64_t _frames = 0;
};
