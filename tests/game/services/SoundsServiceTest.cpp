#include "game/services/sounds/SoundsService.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "game/core/ResourcesService.h"
#include "game/signals/EffectSignals.h"
#include "tests/game/CoreFixture.h"

#include <ranges>
#include <set>

namespace {

/// Keeps what is played, to be looked at or mixed.
class PlayedVoices final : public AudioOutput {
public:
    void Play(std::shared_ptr<Voice> voice) override { voices.push_back(std::move(voice)); }
    void SetPaused(bool) override {}

    std::vector<std::shared_ptr<Voice>> voices;
};

class SoundsServiceTest : public CoreFixture {
protected:
    SoundsServiceTest() { sounds.Init(); }
    ~SoundsServiceTest() override { sounds.Dispose(); }

    AudioClip ClipOf(SoundType type) { return resources.LoadSound(content.sounds.Find(type)->soundLink); }

    long Played(SoundType type) {
        return std::ranges::count(played.voices, ClipOf(type), [](const auto& voice) { return voice->clip; });
    }

    /// Frames of 60 a second, until the game's clock has moved on by that much.
    void RunGame(double seconds) {
        const double until = runtime.clock.Now(TimeBase::Game) + seconds - 1e-9;
        while (runtime.clock.Now(TimeBase::Game) < until)
            runtime.clock.Advance(1.0 / 60);
    }

    /// The mean power of both channels, in dB of full scale.
    static double PowerDb(std::span<const Vec2> frames) {
        double sum = 0;
        for (const Vec2 frame : frames)
            sum += (frame.x * frame.x + frame.y * frame.y) / 2;
        return 10 * std::log10(sum / static_cast<double>(frames.size()) + 1e-12);
    }

    Assets assets{ASSETS_DIR};
    PlayedVoices played;
    Audio audio{ASSETS_DIR, played, runtime.clock, runtime.log};
    ResourcesService resources{content.links, assets, audio};
    SoundsService sounds{content.sounds, resources, sharedData, signalBus, audio, runtime};
};

TEST_F(SoundsServiceTest, EveryTuneGoesRoundWithoutFallingQuiet) {
    constexpr double Around = 3;
    constexpr double HalfSecond = Mixer::Rate / 2;
    std::set<std::filesystem::path> tunes;
    for (int battle = 0; battle < 50 && tunes.size() < 4; ++battle) {
        sounds.PlayMusic();
        const std::shared_ptr<Voice> tune = played.voices.back();
        if (!tunes.insert(tune->clip.File()).second)
            continue;
        // From a few seconds before the end of the clip to a few seconds after it went round.
        Mixer mixer;
        mixer.Add(tune);
        mixer.Skip(static_cast<std::size_t>((tune->clip.Length() - Around) * Mixer::Rate));
        std::vector<Vec2> before(static_cast<std::size_t>(Around * Mixer::Rate)), after(before.size());
        mixer.Mix(before);
        mixer.Mix(after);
        std::vector<Vec2> heard(before);
        heard.insert(heard.end(), after.begin(), after.end());
        double quietest = 0;
        for (std::size_t from = 0; from + HalfSecond <= heard.size(); from += HalfSecond / 2)
            quietest = std::min(quietest, PowerDb(std::span(heard).subspan(from, HalfSecond)));
        EXPECT_GT(quietest, PowerDb(before) - 6) << tune->clip.File();
    }
    EXPECT_EQ(tunes.size(), 4);
}

TEST_F(SoundsServiceTest, OnlyTheCallsThatBeginAndEndABattleMakeTheLoopsStepBack) {
    using enum SoundType;
    sounds.PlayMusic();
    EXPECT_FALSE(played.voices.back()->call);
    for (const auto& [type, isCall] : {std::pair{BattleBegin, true},
                                       {Victory, true},
                                       {Defeat, true},
                                       {EnemySpawn, false},
                                       {CoinDrop, false},
                                       {UiClick, false}}) {
        sounds.PlaySound(type);
        EXPECT_EQ(played.voices.back()->clip, ClipOf(type));
        EXPECT_EQ(played.voices.back()->call, isCall) << ToString(type);
    }
}

TEST_F(SoundsServiceTest, ATrainOfWavesIsAnnouncedByOneHorn) {
    // At the game's speed and under the speed boost, which brings waves a second of game time apart closer.
    for (const float speed : {1.0f, 1.5f}) {
        runtime.clock.SetTimeScale(speed);
        RunGame(2 * SoundsService::WaveTrainGap);
        const long before = Played(SoundType::EnemySpawn);
        // Three trains: of six waves, of one, and of two waves at once.
        double previous = 0;
        for (const double wave : {0.0, 1.0, 1.0, 2.0, 3.0, 5.0, 9.0, 15.0, 15.0}) {
            RunGame(wave - previous);
            previous = wave;
            signalBus.Fire(PlaySoundSignal{SoundType::EnemySpawn});
        }
        EXPECT_EQ(Played(SoundType::EnemySpawn) - before, 3) << speed;
    }
}

TEST_F(SoundsServiceTest, ACrowdOfOneBlowThinsOutAndVariesWhileAFewBlowsAllSound) {
    struct Case {
        double perSecond;
        int atOnce;
        double fewestStarted, mostStarted;
        bool varied;
    };
    // A horde at the base, a few blows a second, and a few at the same moment.
    for (const auto& [perSecond, atOnce, fewestStarted, mostStarted, varied] :
         {Case{40, 1, 4, 6, true}, {2, 1, 1.9, 2.1, false}, {1, 3, 2.9, 3.1, false}}) {
        RunGame(2);
        const std::size_t before = played.voices.size();
        const double from = runtime.clock.Now(TimeBase::Real);
        for (double asked = 0; asked < 10 * perSecond; ++asked) {
            for (int i = 0; i < atOnce; ++i)
                sounds.PlaySound(SoundType::sfx_battle_hit_stone, true);
            RunGame(1 / perSecond);
        }
        const std::vector<std::shared_ptr<Voice>> started(played.voices.begin() + static_cast<long>(before),
                                                          played.voices.end());
        const double perSecondStarted =
            static_cast<double>(started.size()) / (runtime.clock.Now(TimeBase::Real) - from);
        EXPECT_GE(perSecondStarted, fewestStarted) << perSecond;
        EXPECT_LE(perSecondStarted, mostStarted) << perSecond;
        // Past the few that pass at once: a crowd varies in its loudness and keeps no beat.
        const auto crowd = std::span(started).subspan(static_cast<std::size_t>(CrowdThinning::Burst));
        const auto [softest, loudest] =
            std::ranges::minmax(crowd | std::views::transform([](const auto& voice) { return voice->volume.load(); }));
        std::vector<double> gaps;
        for (std::size_t i = 1; i < crowd.size(); ++i)
            if (const double gap = crowd[i]->frameTime - crowd[i - 1]->frameTime; gap > 0)
                gaps.push_back(gap);
        const auto [shortest, longest] = std::ranges::minmax(gaps);
        EXPECT_EQ(loudest / softest > 1.5f, varied) << perSecond;
        EXPECT_EQ(longest / shortest > 2, varied) << perSecond;
    }
}

TEST_F(SoundsServiceTest, BlowsLeaveTheGamesRandomNumbersAlone) {
    // The battle's dodges and critical hits draw from the game's numbers, so what a blow sounds like, and whether the
    // thinning lets it through, must not move them on.
    Random untouched = runtime.random;
    for (int blow = 0; blow < 40; ++blow) {
        sounds.PlaySound(SoundType::sfx_battle_hit_stone, true);
        RunGame(1.0 / 40);
    }
    ASSERT_GT(played.voices.size(), 1);
    EXPECT_EQ(runtime.random.Value(), untouched.Value());
}

TEST_F(SoundsServiceTest, LeavingABattleFadesBothLoopsOut) {
    sounds.PlayMusic();
    Mixer mixer;
    for (const auto& loop : played.voices)
        mixer.Add(loop);
    std::vector<Vec2> playing(Mixer::Rate), fading(Mixer::Rate / 10);
    mixer.Mix(playing);
    sounds.StopMusic();
    for (const double after : {0.1, 0.2, 0.3}) {
        mixer.Mix(fading);
        EXPECT_GT(PowerDb(fading), PowerDb(playing) - 12) << after;
    }
    mixer.Skip(Mixer::Rate / 4);
    mixer.Mix(fading);
    EXPECT_LT(PowerDb(fading), -100);
}

} // namespace
