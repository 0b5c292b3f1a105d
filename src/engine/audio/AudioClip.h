#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

/// A handle to a sound, from `Audio::Load`. It is cheap to copy and holds no samples: those are decoded as they play.
class AudioClip {
public:
    /// No clip: it has no length and plays nothing.
    AudioClip() = default;
    AudioClip(std::filesystem::path file, float seconds, std::int64_t loopStart = 0)
        : _file(std::make_shared<const std::filesystem::path>(std::move(file))), _seconds(seconds),
          _loopStart(loopStart) {}

    /// In seconds, at pitch 1.
    float Length() const { return _seconds; }
    /// The frame of the file from which it plays again when it loops: a tune's opening is heard once.
    std::int64_t LoopStart() const { return _loopStart; }
    const std::filesystem::path& File() const { return *_file; }

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    std::shared_ptr<const std::filesystem::path> _file;
    float _seconds = 0;
    std::int64_t _loopStart = 0;
};
