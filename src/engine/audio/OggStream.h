#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <optional>

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file a little at a time. A file that cannot be read is an empty stream.
class OggStream {
public:
    explicit OggStream(const std::filesystem::path& file);
    OggStream(const OggStream&) = delete;
    ~OggStream();

    bool IsOpen() const { return _file != nullptr; }
    /// Frames per second.
    int Rate() const { return _rate; }
    float Seconds() const;
    /// Its length in frames.
    std::int64_t Frames() const;
    /// The frame at which a loop of it starts again, from the file's LOOPSTART comment: what comes before is heard
    /// only the first time round. 0 without one, or with one that is not a frame of the file.
    std::int64_t LoopStart() const;

    /// The next left and right sample, the same for a mono file; nothing at the end.
    std::optional<Vec2> Next();
    /// The frame that `Next` gives next, counted from the start.
    void Seek(std::int64_t frame);

private:
    bool Decode();

    std::unique_ptr<OggVorbis_File> _file;
    int _rate = 1;
    /// What the decoder handed out last, and how much of it is left.
    const float* _left = nullptr;
    const float* _right = nullptr;
    long _remaining = 0;
};
