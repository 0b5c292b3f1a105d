/*
 * Turns addresses into clips and remembers them, opening a stream just long enough to read its
 * length and loop start.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/OggStream.h"
#include "engine/base/Quoted.h"

Audio::Audio(std::filesystem::path assetsFolder, AudioOutput& output, const FrameClock& clock, Log& log)
    : _assetsFolder(std::move(assetsFolder)), _output(output), _clock(clock), _log(log) {}

AudioClip Audio::Load(const std::string& address) {
    // The entry is made before the file is read, so a failure stays as an empty clip and is logged
    // once per address.
    const auto [entry, isNew] = _clips.try_emplace(address);
    if (isNew) {
        const auto file = (_assetsFolder / address).replace_extension(".ogg");
        if (const OggStream stream(file); stream.IsOpen())
            entry->second = AudioClip(file, stream.Seconds(), stream.LoopStart());
        else
            _log.Error("Cannot read the sound {}", PlainOrQuoted(file.string()));
    }
    return entry->second;
}
