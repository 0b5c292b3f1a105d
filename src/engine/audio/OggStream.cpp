/*
 * Hands out a Vorbis file one stereo frame at a time, letting libvorbisfile decode another block
 * only when the last is used up. A null _file, left by a failed open, makes reads end at once.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <charconv>
#include <string_view>

OggStream::OggStream(const std::filesystem::path& file) : _file(std::make_unique<OggVorbis_File>()) {
    // A failed open leaves nothing for ov_clear, so the struct is dropped; _rate stays 1, which
    // keeps divisions by it defined.
    if (ov_fopen(file.c_str(), _file.get()) == 0)
        _rate = static_cast<int>(ov_info(_file.get(), -1)->rate);
    else
        _file.reset();
}

OggStream::~OggStream() {
    if (_file)
        ov_clear(_file.get());
}

float OggStream::Seconds() const {
    return _file ? static_cast<float>(ov_time_total(_file.get(), -1)) : 0;
}

std::optional<Vec2> OggStream::Next() {
    if (_remaining == 0 && !Decode())
        return std::nullopt;
    --_remaining;
    return Vec2{*_left++, *_right++};
}

std::int64_t OggStream::Frames() const {
    return _file ? ov_pcm_total(_file.get(), -1) : 0;
}

std::int64_t OggStream::LoopStart() const {
    constexpr std::string_view Key = "LOOPSTART=";
    const vorbis_comment* comments = _file ? ov_comment(_file.get(), -1) : nullptr;
    for (int i = 0; comments && i < comments->comments; ++i) {
        const std::string_view comment(comments->user_comments[i], comments->comment_lengths[i]);
        std::int64_t frame = 0;
        // Parsing stops at the first non-digit, so LOOPSTART=500x gives 500; a value without
        // digits moves on to the next comment.
        if (comment.starts_with(Key) &&
            std::from_chars(comment.data() + Key.size(), comment.data() + comment.size(), frame).ec == std::errc{})
            return frame > 0 && frame < Frames() ? frame : 0;
    }
    return 0;
}

void OggStream::Seek(std::int64_t frame) {
    // Otherwise Next would still hand out samples decoded before the jump.
    _remaining = 0;
    if (_file)
        ov_pcm_seek(_file.get(), frame);
}

bool OggStream::Decode() {
    constexpr int MostFrames = 2048;
    float** channels = nullptr;
    const long count = _file ? ov_read_float(_file.get(), &channels, MostFrames, nullptr) : 0;
    if (count <= 0)
        return false;
    // These point into the decoder's own buffers, which the next read may overwrite, so a block is
    // used up first.
    _left = channels[0];
    _right = channels[ov_info(_file.get(), -1)->channels > 1 ? 1 : 0];
    _remaining = count;
    return true;
}
