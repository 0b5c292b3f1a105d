#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <string>
#include <unordered_map>

/// The game's sound: loads clips by address, and is what `AudioSource`s play through.
class Audio {
public:
    Audio(std::filesystem::path assetsFolder, AudioOutput& output, const FrameClock& clock, Log& log);

    /// The address is the path of an Ogg Vorbis file in the assets folder, with or without ".ogg". Reads only the
    /// file's headers, once. A file that cannot be read is logged as an error and gives no clip.
    AudioClip Load(const std::string& address);

private:
    friend class AudioSource;

    std::filesystem::path _assetsFolder;
    AudioOutput& _output;
    const FrameClock& _clock;
    Log& _log;
    /// Of its own, so that sounds leave the game's numbers alone.
    Random _moments{1};
    std::unordered_map<std::string, AudioClip> _clips;
};
