/*
 * Plays through what happens between screens and battles: first start, winning, quitting,
 * resetting, changing timelines, grants and sound. The tests mostly fire signals straight at the
 * game, let a measured time pass and then compare the save in memory, the stored save, the screens
 * and the logged events. Many of them fire a second signal while the first is still being carried
 * out, so the waits are part of the test: a longer one would let the first flow finish and check
 * nothing.
 */
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tests/scenarios/Scenario.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class Flows : public Scenario {
protected:
    // Goes by the signal, not the play button, and waits until the battle is under way. Tests that
    // need to interrupt the start fire the signal themselves and wait less.
    void BeginBattle() {
        Fire<StartGameSignal>();
        Wait(3.5);
    }
};

TEST_F(Flows, TheFirstStartTakesTheDevicesLanguageAndCountsItself) {
    // Italian falls back to English, and pt_BR is matched although it carries a region. Each round
    // is a new player, so the session count is 1 every time.
    for (const auto& [locale, language] : {std::pair{"it", "English"}, {"ru", "Russian"}, {"pt_BR", "Portuguese"}}) {
        options.locale = locale;
        StartNew();
        EXPECT_EQ(Stored("Language"), language);
        EXPECT_EQ(StoredSave().sessionsCount, 1);
        EXPECT_EQ(StoredSave().installDayTimeStamp, options.clock);
        EXPECT_THAT(TakeEvents(), ElementsAre("launch_game"));
    }
}

TEST_F(Flows, ABattleEndsOnce) {
    Start();
    BeginBattle();
    Fire(BaseDestroySignal{.IsPlayerBase = false, .Delay = 1});
    // Fired in the same moment as the enemy base's signal and with no delay, yet the first one
    // decides: the battle is won. The third signal, after the end, must not move the stage on
    // again or log a second end_battle.
    Fire(BaseDestroySignal{.IsPlayerBase = true, .Delay = 0});
    Wait(2);
    Fire(BaseDestroySignal{.IsPlayerBase = false, .Delay = 0});
    Wait(1);
    EXPECT_EQ(StoredSave().timeLinesData[0].enemyStageId, 1);
    EXPECT_TRUE(IsShown(ScreenType::WinScreen));
    EXPECT_THAT(TakeEvents(), ElementsAre("launch_game", "start_fight: Battle count: 0",
                                          "end_battle: Battle count: 1, Win: True, Coins collected: 0"));
}

TEST_F(Flows, ThePlayWindowLastsADayAtMostWhateverTheClockSays) {
    // Opened at 23:00, and the clock set back to noon of the same date.
    Start([this](SaveData& save) {
        // The clock stands at noon, so half a day less an hour makes 23:00, 11 hours ahead of the
        // present.
        save.todayPlayTimeStamp = options.clock + Day / 2 - 3600;
        save.dailyPlayedTimes = 3;
    });
    StartBattle();
    EXPECT_EQ(Save().dailyPlayedTimes, 4);
    QuitBattle();
    // Noon of the next day is only 13 hours after the stamp, but a full day after the battle just
    // played, and the count begins again at 1.
    Player().GetDevice().Advance(Day);
    StartBattle();
    EXPECT_EQ(Save().dailyPlayedTimes, 1);
}

TEST_F(Flows, AFlowEndsWithItsLevel) {
    Start();
    Fire<StartGameSignal>();
    Wait(0.5);
    // Comes half a second into the start of a battle. That start must not go on in the new level,
    // or it would count as a played battle.
    Fire<ResetProgressSignal>();
    WaitForMenu();
    EXPECT_EQ(Save().playedTimes, 0);

    BeginBattle();
    Fire(BaseDestroySignal{.IsPlayerBase = false, .Delay = 0.3f});
    // Quitting comes before the 0.3 s are over, so the waiting victory has to go with its level:
    // the stage stays at 0 and no result screen turns up over the menu.
    Fire<QuitBattleSignal>();
    Wait(6);
    EXPECT_EQ(TimeLine().enemyStageId, 0);
    EXPECT_THAT(Player().Screens(), ElementsAre("MainMenuScreen"));
}

TEST_F(Flows, OverlappingRebuildsLeaveOneLevelAndNoOldCoins) {
    Start();
    const std::size_t worldNodes = Game().scene.World().Children().size();
    Fire<ResetProgressSignal>();
    Wait(0.3);
    // The reset is still rebuilding the level when this asks for another rebuild and brings 500
    // coins of the old game. Neither the coins nor a second level may remain, and the input block
    // must be lifted even though two flows were at work.
    Fire(QuitBattleSignal{500});
    Wait(6);
    EXPECT_EQ(Game().scene.World().Children().size(), worldNodes);
    EXPECT_EQ(Save().coins, 0);
    EXPECT_EQ(Stored("Language"), std::nullopt);
    EXPECT_FALSE(Game().uiService.IsInputBlocked());
}

TEST_F(Flows, ClosingTheGameOnTheWayToTheMenuLosesNoCoins) {
    Start();
    BeginBattle();
    Fire(QuitBattleSignal{500});
    // No time passes after the signal, so the coins have to be in the save before the way to the
    // menu begins.
    Player().Restart();
    EXPECT_EQ(Save().coins, 500);
}

TEST_F(Flows, ATimelineWonFromAnEarlyStageLeadsToTheNextOnesFirstStage) {
    Start([](SaveData& save) {
        SetStage(save, 3);
        // The player is still at stage 3 but already faces the enemy of stage 5, the last of the
        // timeline. Winning leaves the enemy at 5 and marks the timeline as completed; the journey
        // then goes from stage 3 straight to 6, the first of timeline 1.
        save.timeLinesData[0].enemyStageId = 5;
    });
    BeginBattle();
    Fire(BaseDestroySignal{});
    Wait(1);
    EXPECT_EQ(TimeLine().enemyStageId, 5);
    EXPECT_TRUE(StoredSave().isCurrentTimeLineCompleted);

    Fire<SwitchToNextTimelineSignal>();
    WaitForMenu();
    EXPECT_EQ(StoredSave().globalStage, 6);
    EXPECT_EQ(StoredSave().currentTimeLineId, 1);
    EXPECT_TRUE(IsShown(ScreenType::NewTimeLineInfo));
}

TEST_F(Flows, TheNextTimelinesLevelIsMadeBehindTheLightOfTheJourney) {
    Start([](SaveData& save) {
        SetStage(save, 5);
        save.isCurrentTimeLineCompleted = true;
    });
    Fire<SwitchToNextTimelineSignal>();
    // The light comes up in the frame that builds the new level, whose art is then made in the background.
    constexpr std::string_view Light = "SwitchToNextTimeLineLoading/Afterglow";
    ASSERT_TRUE(Player().WaitUntil([&] { return Player().IsVisible(Light); }));
    EXPECT_EQ(Save().globalStage, 6);
    // Visibility is tested first, so the node is looked up only while the light is there.
    const auto covers = [&] {
        return Player().IsVisible(Light) &&
               std::ranges::any_of(Player().Find(Light).node->Drawables(),
                                   [](const Drawable* drawable) { return drawable->Covers(); });
    };
    EXPECT_TRUE(covers());
    // Two frames on, the light still has to cover the screen; 0.2 s later it has to have cleared.
    Player().Step(2);
    EXPECT_TRUE(covers());
    Wait(0.2);
    EXPECT_FALSE(covers());
    WaitForMenu();
    EXPECT_FALSE(IsShown(ScreenType::SwitchToNextTimeLineLoading));
}

TEST_F(Flows, NewGamePlusKeepsTheCrystalsAndTheSettingsButton) {
    Start([](SaveData& save) {
        SetStage(save, 23);
        save.isGameCompleted = true;
        save.crystals = 77;
        save.coins = 900;
    });
    Fire<GameCompleteResetProgressSignal>();
    WaitForMenu();
    EXPECT_EQ(std::tuple(Save().crystals, Save().coins, Save().globalStage), std::tuple(77, 0, 0));
    // The finished game is kept apart under its own key, with the stage it ended on.
    EXPECT_EQ(ParseSave(*Stored("OldSaves")).globalStage, 23);
    EXPECT_TRUE(Player().CanTap("TabTimeline"));
    BeginBattle();
    EXPECT_TRUE(Player().CanTap("SettingsButton"));
}

TEST_F(Flows, AGrantIsSavedAtOnceAndCountedUpAsItLands) {
    Start();
    bool completed = false;
    Fire(GiveResourcesWithAnimationSignal{ResourceType::Coins, 500, 0, [&] { completed = true; }});
    // Carries a 1 where the coins carry a 0, so the crystals are still under way when the coins
    // have landed.
    Fire(GiveResourcesWithAnimationSignal{ResourceType::Crystals, 7, 1});
    EXPECT_EQ(StoredSave().coins, 500);
    Wait(0.95);
    // The coins land in three parts 0.05 s apart. A third of 500 is cut to 166, two make 332, and
    // the last step shows the full 500 so that nothing is lost to rounding.
    for (const char* shown : {"0", "166", "332", "500"}) {
        EXPECT_EQ(Player().Text("CoinsLabel"), shown);
        Wait(0.05);
    }
    Wait(0.05);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Game().uiService.IsInputBlocked()) << "the crystals are still flying";
    Wait(1);
    EXPECT_FALSE(Game().uiService.IsInputBlocked());
    EXPECT_EQ(Player().Text("CrystalsLabel"), "7");
}

TEST_F(Flows, APageOpensByItsTabsButNotDuringABattle) {
    Start();
    const MainMenuScreen& menu = Game().uiService.MainMenu();
    Fire<OpenSkillScreenSignal>();
    EXPECT_EQ(menu.ActivePageType(), MainMenuSubScreenType::Skills);
    Tap("SubTabBaseUpgrade");
    EXPECT_EQ(menu.ActivePageType(), MainMenuSubScreenType::BaseUpgrade);
    Tap("TabBattle");
    EXPECT_FALSE(Player().IsVisible("SubTabSkills"));

    BeginBattle();
    // The signal that opened the page from the menu has to be ignored now.
    Fire<OpenSkillScreenSignal>();
    EXPECT_EQ(menu.ActivePageType(), MainMenuSubScreenType::Battle);
}

TEST_F(Flows, AScreenThatIsFadingOutCanBeShownAgain) {
    Start();
    for (const ScreenType type :
         {ScreenType::Settings, ScreenType::LoadingScreen, ScreenType::SwitchToNextTimeLineLoading}) {
        Fire(ShowScreenSignal{type});
        Wait(1);
        Fire(HideScreenSignal{type});
        Wait(0.2);
        // Only 0.2 s into the fade. The 3 s that follow give the old fade time to end, and it must
        // not take the screen away with it.
        Fire(ShowScreenSignal{type});
        Wait(3);
        EXPECT_THAT(Player().Screens(), Contains(ToString(type)));
    }
}

TEST_F(Flows, ASoundThatCannotBePlayedIsLoggedAndKeepsNoSource) {
    expectsErrors = true;
    Start();
    SoundsService& sounds = Game().soundsService;
    // A number that stands for no sound, to bring about the one error expected here.
    sounds.PlaySound(static_cast<SoundType>(99));
    EXPECT_THAT(Player().Errors(), ElementsAre(StartsWith("Sound")));
    for (int i = 0; i < 11; ++i)
        sounds.PlaySound(SoundType::UiClick);
    Wait(2);
    // Eleven clicks at once need eleven sources. One held by the failed sound would show up as a
    // source too many or as one that is not idle.
    EXPECT_EQ(sounds.SourceCount(), 11);
    EXPECT_EQ(sounds.IdleSourceCount(), 11);
}

TEST_F(Flows, ASoundKeepsItsSourceUntilItsClipHasPlayedAtAnyGameSpeed) {
    Start();
    SoundsService& sounds = Game().soundsService;
    const std::string& link = Game().content.sounds.Find(SoundType::sfx_skil_t2_s3)->soundLink;
    const double length = Game().resourcesService.LoadSound(link).Length();
    const int idle = sounds.IdleSourceCount();
    for (const bool paused : {false, true}) {
        Game().sharedData.SetSpeedBoostTimeScale(0.5f);
        Game().sharedData.SetPaused(paused);
        sounds.PlaySound(SoundType::sfx_skil_t2_s3);
        // Neither half speed nor a pause may stretch this: the source is busy 0.1 s before the
        // clip's real length and free 0.1 s after it.
        Wait(length - 0.1);
        EXPECT_EQ(sounds.IdleSourceCount(), idle - 1) << paused;
        Wait(0.2);
        EXPECT_EQ(sounds.IdleSourceCount(), idle) << paused;
    }

    // A lower pitch plays the clip for longer, down to 0.8 of its speed.
    Game().sharedData.SetPaused(false);
    // The copies have to fit into the sources that were idle at the start, since any made in
    // addition would leave more than that idle at the end.
    constexpr int Copies = 8;
    for (int i = 0; i < Copies; ++i)
        sounds.PlaySound(SoundType::sfx_skil_t2_s3, true);
    // At 1.05 of the length some copies have ended and some have not, which shows that their
    // pitches differ. The second wait brings the total to 1.25 of the length plus 0.1 s, enough
    // for the slowest.
    Wait(length * 1.05);
    EXPECT_LT(sounds.IdleSourceCount(), idle);
    EXPECT_GT(sounds.IdleSourceCount(), idle - Copies);
    Wait(length / 0.8 - length * 1.05 + 0.1);
    EXPECT_EQ(sounds.IdleSourceCount(), idle);
}

TEST_F(Flows, ATuneNeverFollowsItself) {
    Start();
    SoundsService& sounds = Game().soundsService;
    std::set<std::filesystem::path> heard;
    std::filesystem::path last;
    for (int battle = 0; battle < 20; ++battle) {
        sounds.PlayMusic();
        const std::filesystem::path tune = sounds.MusicSource().Clip().File();
        EXPECT_NE(tune, last);
        heard.insert(last = tune);
        sounds.StopMusic();
    }
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(Flows, MusicThatStartsSwitchedOffCanBeSwitchedOn) {
    Start([](SaveData& save) { save.music = false; });
    SoundsService& sounds = Game().soundsService;
    sounds.PlayMusic();
    EXPECT_TRUE(sounds.MusicSource().IsPlaying());
    // Zero as a sum means that both are silent; the product below is above zero only if both are
    // heard.
    EXPECT_EQ(sounds.MusicSource().Volume() + sounds.AmbienceSource().Volume(), 0);
    sounds.SwitchMusic(true);
    EXPECT_GT(sounds.MusicSource().Volume() * sounds.AmbienceSource().Volume(), 0);
}

} // namespace
