/*
 * Turns passing time into mixed sound, and measures or stores what was recorded. `Pass` works out
 * how many frames are due and has the mixer either skip or mix them, so the mixer keeps pace with
 * the clock in both cases. The frames of a `Recording` gather between `StartRecording` and
 * `StopRecording`, and its measures only read them.
 */
#include "tools/playtest/SoundRecorder.h"

#include <fstream>
#include <numbers>
#include <utility>

namespace {

constexpr float Largest = 32767;

std::int16_t Quantize(float sample) {
    // Clamped before scaling, as 1.5 would become 49151 and not fit 16 bits. The range is
    // symmetric: -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * Largest));
}

float Decibels(double amplitude) {
    // Half of full scale is about -6 dB, and 0 gives minus infinity.
    return static_cast<float>(20 * std::log10(amplitude));
}

/// Little-endian, as WAV files are.
template <class Number>
void Put(std::ofstream& out, Number number) {
    // Lowest byte first: 0x1234 is written as 34, then 12.
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        out.put(static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * i) & 0xff));
}

} // namespace

float Recording::PeakDb() const {
    int peak = 0;
    for (const Vec2 frame : frames)
        peak = std::max({peak, std::abs(int{Quantize(frame.x)}), std::abs(int{Quantize(frame.y)})});
    return Decibels(peak / Largest);
}

float Recording::LoudnessDb() const {
    // A second-order Butterworth high-pass.
    constexpr double Corner = 700, Damping = 1 / std::numbers::sqrt2;
    const double angle = 2 * std::numbers::pi * Corner / Mixer::Rate;
    const double alpha = std::sin(angle) / (2 * Damping), cosine = std::cos(angle);
    // Dividing by `a0` here spares the filter loop a division. The three b coefficients add up to
    // 0, so a constant offset fades from the output.
    const double a0 = 1 + alpha, a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
    const double b0 = (1 + cosine) / 2 / a0, b1 = -2 * b0, b2 = b0;

    double sum = 0;
    glm::dvec2 in1{0}, in2{0}, out1{0}, out2{0};
    for (const Vec2 frame : frames) {
        const glm::dvec2 in = frame;
        const glm::dvec2 out = b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out);
        sum += glm::dot(out, out);
    }
    // The sum holds both channels, hence twice the frames. At least one is counted, so an empty
    // recording gives minus infinity and not 0/0.
    return Decibels(std::sqrt(sum / static_cast<double>(2 * std::max<std::size_t>(frames.size(), 1))));
}

void Recording::Save(const std::filesystem::path& file) const {
    constexpr std::uint16_t Channels = 2, Bits = 16, BytesPerFrame = Channels * Bits / 8;
    const auto bytes = static_cast<std::uint32_t>(frames.size() * BytesPerFrame);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // What follows this field before the samples: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data chunk's head.
    Put(out, std::uint32_t{36 + bytes});
    out.write("WAVEfmt ", 8);
    Put(out, std::uint32_t{16});
    Put(out, std::uint16_t{1}); // integer samples
    Put(out, Channels);
    Put(out, std::uint32_t{Mixer::Rate});
    Put(out, std::uint32_t{Mixer::Rate * BytesPerFrame});
    Put(out, BytesPerFrame);
    Put(out, Bits);
    out.write("data", 4);
    Put(out, bytes);
    for (const Vec2 frame : frames) {
        Put(out, static_cast<std::uint16_t>(Quantize(frame.x)));
        Put(out, static_cast<std::uint16_t>(Quantize(frame.y)));
    }
    // The stream remembers earlier failures, so this also reports a file that did not open.
    if (!out.flush())
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

void SoundRecorder::Pass(double seconds) {
    _seconds += seconds;
    // Counted from the total time, so rounding errors do not add up. At a rate of 1000, steps of
    // 1/60 s would give 17, 16 and 17 frames, which is 50 after three.
    const std::int64_t count = std::llround(_seconds * Mixer::Rate) - _frames;
    _frames += count;
    if (!_recording) {
        _mixer.Skip(count);
        return;
    }
    std::vector<Vec2>& frames = _recording->frames;
    frames.resize(frames.size() + count, Vec2{0});
    _mixer.Mix(std::span(frames).last(count));
}

void SoundRecorder::StartRecording() {
    if (!_recording)
        _recording.emplace();
}

Recording SoundRecorder::StopRecording() {
    // Needs a recording that was started. None is left afterwards, so `Pass` goes back to
    // skipping.
    return *std::exchange(_recording, std::nullopt);
}
