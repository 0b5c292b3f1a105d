#pragma once

#include <filesystem>
#include <memory>

/// A handle to a sound, from `Audio::Load`. It is cheap to copy and holds no samples: those are decoded as they play.
class AudioClip {
public:
    /// No clip: it has no length and plays nothing.
    AudioClip() = default;
    AudioClip(std::filesystem::path file, float seconds)
        : _file(std::make_shared<const std::filesystem::path>(std::move(file))), _seconds(seconds) {}

    /// In seconds, at pitch 1.
    float Length() const { return _seconds; }
    const std::filesystem::path& File() const { return *_file; }

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    std::shared_ptr<const std::filesystem::path> _file;
    float _seconds = 0;
};
