#include "game/battle/level/LevelViewController.h"
#include "game/signals/AdsSignals.h"
#include "tests/scenarios/Scenario.h"

namespace {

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

} // namespace
