#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace {

/// Plays `tone.ogg`: half a second of a 440 Hz sine that peaks at 0.8, in mono at 22,050 Hz.
class MixerTest : public testing::Test, AudioOutput {
protected:
    void Play(std::shared_ptr<Voice> voice) override { mixer.Add(std::move(voice)); }
    void SetPaused(bool) override {}

    AudioSource& Start(const AudioClip& clip, float volume = 1, float pitch = 1, bool loop = false) {
        AudioSource& source = sources.emplace_back(audio);
        source.SetClip(clip);
        source.SetVolume(volume);
        source.SetPitch(pitch);
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    /// Mixes on, and adds the left channel to `heard`. Returns the peak.
    float Listen(float seconds) {
        float peak = 0;
        std::vector<Vec2> block(Mixer::Rate / 100);
        for (long blocks = std::lround(seconds * 100); blocks > 0; --blocks) {
            mixer.Mix(block);
            for (const Vec2 frame : block) {
                heard.push_back(frame.x);
                peak = std::max(peak, std::abs(frame.x));
            }
        }
        return peak;
    }

    int Cycles() const {
        int cycles = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            cycles += heard[i - 1] < 0.3f && heard[i] >= 0.3f;
        return cycles;
    }

    /// The tone itself moves by 0.05 from one frame to the next.
    float LargestJump() const {
        float jump = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            jump = std::max(jump, std::abs(heard[i] - heard[i - 1]));
        return jump;
    }

    Log log;
    FrameClock clock;
    Mixer mixer;
    Audio audio{ASSETS_DIR "/../tests/engine/audio", *this, clock, log};
    AudioClip tone = audio.Load("tone");
    std::deque<AudioSource> sources;
    std::vector<float> heard;
};

TEST_F(MixerTest, ClipsKnowTheirLengthAndAMissingOneIsReportedOnce) {
    EXPECT_FLOAT_EQ(tone.Length(), 0.5f);
    int errors = 0;
    const auto listening = log.Written.Subscribe([&] { ++errors; });
    EXPECT_FALSE(audio.Load("missing"));
    EXPECT_FALSE(Start(audio.Load("missing")).IsPlaying());
    EXPECT_EQ(errors, 1);
}

TEST_F(MixerTest, PitchRaisesTheToneAndShortensIt) {
    Start(tone, 0.5f, 1.25f);
    EXPECT_NEAR(Listen(0.4f), 0.4f, 0.04f);
    EXPECT_NEAR(Cycles(), 220, 1);
    EXPECT_LT(Listen(0.1f), 0.01f);
}

TEST_F(MixerTest, ALoopHasNoGapAndStopsWithoutAClick) {
    AudioSource& source = Start(tone, 1, 1, true);
    Listen(2.01f);
    EXPECT_NEAR(Cycles(), 885, 1);
    source.Stop();
    Listen(0.01f);
    EXPECT_EQ(Listen(0.1f), 0);
    EXPECT_LT(LargestJump(), 0.1f);
}

TEST_F(MixerTest, TwoHundredOfOneEffectAtOnceSoundLikeOne) {
    for (int i = 0; i < 200; ++i)
        Start(tone, 0.5f);
    EXPECT_NEAR(Listen(0.3f), 0.4f, 0.04f);
}

TEST_F(MixerTest, ALongEffectOutlastsACrowdOfShortOnes) {
    Start(tone, 0.5f, 0.25f);
    for (int i = 0; i < 2 * Mixer::MostEffects; ++i)
        Start(AudioClip(tone.File(), tone.Length()), 0);
    Listen(1);
    EXPECT_NEAR(Listen(0.1f), 0.4f, 0.04f);
}

TEST_F(MixerTest, ACrowdNeverClipsNorOustsALoop) {
    AudioSource& music = Start(tone, 1, 1, true);
    for (int i = 0; i < 200; ++i) {
        Start(AudioClip(tone.File(), tone.Length()), 1, 0.8f + 0.002f * static_cast<float>(i));
        EXPECT_LT(Listen(0.01f), 1);
    }
    Listen(2);
    music.SetVolume(0.5f);
    Listen(0.01f);
    EXPECT_NEAR(Listen(0.1f), 0.4f, 0.04f);
}

} // namespace
