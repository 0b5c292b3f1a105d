#include "game/battle/level/LevelViewController.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "tests/scenarios/Scenario.h"

namespace {

/// The tap on Play clicks at once; the fanfare comes with the battle, later.
constexpr double ClickSeconds = 0.3;

/// What the player hears of a battle, as `record` writes it.
class SoundMix : public Scenario {
protected:
    LevelViewController& Level() { return *Game().sharedData.LevelController; }

    /// Fills the lane from both sides, and lets them meet.
    void Crowd() {
        for (int i = 0; i < 12; ++i) {
            Fire(MeatRewardAddSignal{.MeatAmount = 100});
            Tap(fmt::format("SpawnButton{}", i % 3));
            Wait(0.5);
        }
        Level().SpawnEnemy(0, 6);
        Wait(6);
    }

    /// How far a call stands over the loops under its first 2.2 s, in dB of plain power: `without` is the same
    /// moments with the music switched off.
    /// Over the first 2.2 s of the call that begins after `skipSeconds` (past the click of the button that asked for
    /// it).
    static double CallOverLoopsDb(const Recording& with, const Recording& without, double skipSeconds = 0) {
        constexpr auto Window = static_cast<std::size_t>(2.2 * Mixer::Rate);
        const auto skip = std::min(static_cast<std::size_t>(skipSeconds * Mixer::Rate), without.frames.size());
        const auto onset = static_cast<std::size_t>(
            std::find_if(without.frames.begin() + static_cast<std::ptrdiff_t>(skip), without.frames.end(),
                         [](Vec2 frame) { return std::abs(frame.x) > 0.01f; }) -
            without.frames.begin());
        double call = 0, loops = 0;
        for (std::size_t i = onset; i < std::min(onset + Window, with.frames.size()); ++i) {
            call += glm::dot(without.frames[i], without.frames[i]);
            loops += glm::dot(with.frames[i] - without.frames[i], with.frames[i] - without.frames[i]);
        }
        return 10 * std::log10(call / std::max(loops, 1e-12));
    }
};

TEST_F(SoundMix, TheMusicIsHeardUnderACrowdedFightAndNothingClips) {
    // The first stage, and the last, whose weapons are the loudest.
    for (const int stage : {0, 23}) {
        Start([&](SaveData& save) {
            SetStage(save, stage);
            save.timeLinesData[stage / 6].openedCharacters = {0, 1, 2};
        });
        Tap("PlayButton");
        const Recording start = Player().Record(4.3);
        ASSERT_TRUE(Level().ActiveEnemyCharacters().empty()) << "The first wave came before the start was heard";
        Crowd();
        const Recording fight = Player().Record(8);
        Game().soundsService.SwitchMusic(false);
        const Recording effects = Player().Record(6);
        Game().soundsService.SwitchMusic(true);
        Save().sounds = false;
        Wait(1.5);
        const Recording loops = Player().Record(6);

        for (const Recording* recording : {&start, &fight, &effects, &loops})
            EXPECT_LE(recording->PeakDb(), -1) << stage;
        EXPECT_GT(start.LoudnessDb(), fight.LoudnessDb() - 6) << stage;
        // The tune and the ambience are heard under the fight, and do not cover it.
        EXPECT_GT(loops.LoudnessDb(), effects.LoudnessDb() - 4) << stage;
        EXPECT_LT(loops.LoudnessDb(), effects.LoudnessDb() + 1.5) << stage;
    }
}

TEST_F(SoundMix, TheFanfareAndTheVictoryCallStandClearOfTheLoopsOnEveryStage) {
    // A stage of each ambience.
    for (const int stage : {0, 1, 2, 3, 4, 5, 6, 12, 19, 20, 22, 23}) {
        std::vector<Recording> fanfares, victories;
        for (const bool music : {true, false}) {
            Start([&](SaveData& save) {
                SetStage(save, stage);
                save.music = music;
            });
            Tap("PlayButton");
            fanfares.push_back(Player().Record(3.5));
            // Past the tune's soft opening.
            Wait(2.5);
            Fire(BaseDestroySignal{.IsPlayerBase = false});
            victories.push_back(Player().Record(3));
        }
        EXPECT_GT(CallOverLoopsDb(fanfares[0], fanfares[1], ClickSeconds), 10) << stage;
        EXPECT_GT(CallOverLoopsDb(victories[0], victories[1]), 10) << stage;
    }
}

} // namespace
