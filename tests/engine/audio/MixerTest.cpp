#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace {

/// Plays `tone.ogg`: half a second of a 440 Hz sine that peaks at 0.8, in mono at 22,050 Hz; and `opening.ogg`: a
/// fifth of a second of a 220 Hz sine that peaks at 0.1, then that tone, where it loops from.
class MixerTest : public testing::Test, AudioOutput {
protected:
    void Play(std::shared_ptr<Voice> voice) override { target->Add(std::move(voice)); }
    void SetPaused(bool) override {}

    AudioSource& Start(const AudioClip& clip, float volume = 1, float pitch = 1, bool loop = false, bool call = false) {
        AudioSource& source = sources.emplace_back(audio);
        source.SetClip(clip);
        source.SetVolume(volume);
        source.SetPitch(pitch);
        source.SetLoop(loop);
        source.SetCall(call);
        source.Play();
        return source;
    }

    /// Mixes on, and adds the left channel to `heard`. Returns the peak.
    float Listen(float seconds) {
        float peak = 0;
        std::vector<Vec2> block(Mixer::Rate / 100);
        for (long blocks = std::lround(seconds * 100); blocks > 0; --blocks) {
            target->Mix(block);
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

    /// The least of the peaks of the blocks of 10 ms heard from `from` seconds on.
    float QuietestBlock(float from) const {
        float quietest = 1;
        for (auto block = static_cast<std::size_t>(from * Mixer::Rate); block + Mixer::Rate / 100 <= heard.size();
             block += Mixer::Rate / 100)
            quietest = std::min(quietest, std::abs(*std::ranges::max_element(
                                              heard.begin() + static_cast<std::ptrdiff_t>(block),
                                              heard.begin() + static_cast<std::ptrdiff_t>(block + Mixer::Rate / 100),
                                              {}, [](float x) { return std::abs(x); })));
        return quietest;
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
    /// Where the sources play.
    Mixer* target = &mixer;
    Audio audio{ASSETS_DIR "/../tests/engine/audio", *this, clock, log};
    AudioClip tone = audio.Load("tone");
    AudioClip opening = audio.Load("opening");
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

TEST_F(MixerTest, ALoopFadedOutFallsSilentOverItsFade) {
    AudioSource& source = Start(tone, 1, 1, true);
    Listen(0.21f);
    source.FadeOut(0.5f);
    EXPECT_NEAR(Listen(0.1f), 0.8f * 0.98f, 0.03f);
    Listen(0.1f);
    EXPECT_NEAR(Listen(0.1f), 0.8f * 0.6f, 0.03f);
    Listen(0.21f);
    EXPECT_EQ(Listen(0.1f), 0);
    EXPECT_LT(LargestJump(), 0.06f);
}

TEST_F(MixerTest, APauseFadesTheMixOutAndBackInAndHoldsTheVoicesMeanwhile) {
    // Two seconds of a lower tone, which with the loop peaks over 0.6.
    Start(tone, 0.5f, 1, true);
    Start(tone, 0.5f, 0.25f);
    Listen(0.21f);
    mixer.SetPaused(true);
    EXPECT_GT(Listen(Mixer::PauseFade / 2), 0.3f);
    Listen(Mixer::PauseFade / 2);
    EXPECT_EQ(Listen(1), 0);
    mixer.SetPaused(false);
    Listen(Mixer::PauseFade);
    EXPECT_GT(Listen(0.4f), 0.6f);
    EXPECT_LT(LargestJump(), 0.05f);

    // Skipped, a pause holds the voices as well, once it has faded out.
    mixer.SetPaused(true);
    mixer.Skip(Mixer::Rate);
    mixer.SetPaused(false);
    mixer.Skip(static_cast<std::size_t>(Mixer::PauseFade * Mixer::Rate));
    EXPECT_GT(Listen(0.1f), 0.6f);
}

TEST_F(MixerTest, ALoopHearsItsOpeningOnceAndGoesRoundFromItsLoopStart) {
    EXPECT_EQ(opening.LoopStart(), 4410);
    EXPECT_EQ(tone.LoopStart(), 0);
    Start(opening, 1, 1, true);
    EXPECT_NEAR(Listen(0.19f), 0.1f, 0.02f);
    Listen(2.01f);
    // The tone all along, with no gap nor click where it goes round.
    EXPECT_GT(QuietestBlock(0.2f), 0.75f);
    EXPECT_NEAR(Cycles(), 880, 2);
    EXPECT_LT(LargestJump(), 0.1f);
}

TEST_F(MixerTest, TheLoopsStepBackWhileACallSoundsAndComeBackAfterIt) {
    AudioSource& music = Start(tone, 0.5f, 1, true);
    // Not a whole number of cycles, so that a step in the gain would be a jump of the wave.
    EXPECT_NEAR(Listen(0.21f), 0.4f, 0.02f);
    // A silent call, so that only the loop is heard.
    Start(AudioClip(tone.File(), tone.Length()), 0, 1, false, true);
    Listen(0.1f);
    EXPECT_NEAR(Listen(0.35f), 0.4f * Mixer::Ducked, 0.01f);
    Listen(1.1f);
    EXPECT_NEAR(Listen(0.2f), 0.4f, 0.02f);
    EXPECT_LT(LargestJump(), 0.06f);

    // A loop that begins with a call begins stepped back, and an effect that is not a call leaves the loops be.
    music.Stop();
    Listen(0.1f);
    Start(AudioClip(tone.File(), tone.Length()), 0, 1, false, true);
    Start(tone, 0.5f, 1, true);
    EXPECT_NEAR(Listen(0.05f), 0.4f * Mixer::Ducked, 0.01f);
    Listen(1.6f);
    Start(AudioClip(tone.File(), tone.Length()), 0);
    EXPECT_NEAR(Listen(0.3f), 0.4f, 0.02f);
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

TEST_F(MixerTest, EachVoiceBeginsAsFarFromTheOthersAsTheClockPutsIt) {
    // The device takes 46 ms at a time, and the game runs 60 frames a second.
    constexpr int Block = 2048;
    Mixer device(Block);
    target = &device;
    std::vector<double> asked;
    std::vector<Vec2> block(Block);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        clock.Advance(1.0 / 60);
        if (frame % 37 == 0) {
            Start(tone, 0.5f);
            asked.push_back(clock.Now(TimeBase::Real) * Mixer::Rate);
        }
        while (static_cast<double>(heard.size()) < clock.Now(TimeBase::Real) * Mixer::Rate) {
            device.Mix(block);
            for (const Vec2 frame : block)
                heard.push_back(frame.x);
        }
    }

    std::vector<double> onsets;
    for (std::size_t i = 1; i < heard.size(); ++i)
        if (std::abs(heard[i]) > 0.01f && (onsets.empty() || static_cast<double>(i) > onsets.back() + Mixer::Rate / 2))
            onsets.push_back(static_cast<double>(i));
    ASSERT_EQ(onsets.size(), asked.size());
    for (std::size_t i = 1; i < asked.size(); ++i)
        EXPECT_NEAR(onsets[i] - onsets[0], asked[i] - asked[0], Mixer::Rate / 60.0 + 4) << i;
}

TEST_F(MixerTest, AVoiceStoppedBeforeItsMomentIsNeverHeard) {
    Mixer device(2048);
    target = &device;
    auto voice = std::make_shared<Voice>();
    voice->clip = tone;
    device.Add(voice);
    // Still within the device's lead, so it has yet to begin.
    Listen(0.01f);
    voice->stopped = true;
    EXPECT_EQ(Listen(0.2f), 0);
}

TEST_F(MixerTest, CopiesOfOneClipThatSoundAtOnceAreEachSofter) {
    for (const auto& [same, peak] : {std::pair{true, 0.4f * std::sqrt(2.0f)}, {false, 0.8f}}) {
        Start(tone, 0.5f);
        Listen(0.1f);
        // A tenth of a second is a whole number of its cycles, so the two are in step.
        Start(same ? tone : AudioClip(tone.File(), tone.Length()), 0.5f);
        EXPECT_NEAR(Listen(0.3f), peak, 0.03f) << same;
        Listen(0.5f);
    }
}

TEST_F(MixerTest, WhatIsSkippedGoesOnAsIfItHadBeenHeard) {
    struct Case {
        const AudioClip& clip;
        bool loop;
        float pitch;
        float skipped;
    };
    for (const auto& [clip, loop, pitch, skipped] : {Case{tone, true, 0.8f, 0.7f},
                                                     {opening, true, 1, 1.45f},
                                                     {tone, false, 1.25f, 0.3f},
                                                     {tone, false, 1, 0.6f}}) {
        auto voice = std::make_shared<Voice>();
        voice->clip = clip;
        voice->loop = loop;
        voice->pitch = pitch;
        Mixer heard, skipping;
        heard.Add(voice);
        skipping.Add(voice);
        const auto count = static_cast<std::size_t>(skipped * Mixer::Rate);
        std::vector<Vec2> all(count + Mixer::Rate / 10), before(Mixer::Rate / 20), after(Mixer::Rate / 10);
        heard.Mix(all);
        skipping.Mix(before);
        skipping.Skip(count - before.size());
        skipping.Mix(after);
        float difference = 0, loudest = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            difference = std::max(difference, glm::distance(after[i], all[count + i]));
            loudest = std::max(loudest, std::abs(after[i].x));
        }
        EXPECT_LT(difference, 0.02f) << skipped;
        EXPECT_EQ(loudest > 0.5f, loop || skipped * pitch < clip.Length()) << skipped;
    }
}

TEST_F(MixerTest, ASourceLastsItsClipAtItsPitchAndThenLetsTheEndRingOut) {
    AudioSource& source = Start(tone, 0.5f, 0.8f);
    for (int frame = 0; frame < 6; ++frame)
        clock.Advance(0.1);
    EXPECT_TRUE(source.IsPlaying());
    clock.Advance(0.05);
    EXPECT_FALSE(source.IsPlaying());

    // The device is behind the clock, and has yet to play all of the first clip.
    source.SetClip(AudioClip(tone.File(), tone.Length()));
    source.SetPitch(1);
    source.Play();
    EXPECT_NEAR(Listen(0.3f), 0.8f, 0.05f);
}

} // namespace
