/*
 * Drives the popups through taps and signals and checks three things: the pause that they hold,
 * the choices that they write to the save, and how they fade over the menu and each other. The
 * fading tests read the opacities of the scene's nodes frame by frame, so a flicker that lasts one
 * frame still fails. Many checks come straight after a tap, while a popup is still fading, so the
 * waits between the steps are part of what is tested.
 */
#include "game/content/LanguageType.h"
#include "game/content/TutorialDataSO.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/kit/Theme.h"
#include "tests/scenarios/Scenario.h"

namespace {

// Sums up the dimming as one number, the share of the menu's light that still gets through, and
// steps the game frame by frame to see how that share moves. The measuring methods advance the
// game's time, so the scene is a second older when they return.
class Popups : public Scenario {
protected:
    /// The share of the menu's light that passes the dims of the popups, and the reward calendar's backdrop, as the
    /// frame draws them.
    float MenuShowingThrough() {
        // Each layer lets 1 - opacity through, and the shares multiply. Were Dim.a 0.8, one full
        // dim would leave 0.2, and a second at half opacity (0.8 * 0.5 = 0.4) would bring that to
        // 0.2 * 0.6 = 0.12.
        float share = 1;
        for (const VisibleNode& part : VisibleNodes(Player().GetEngine())) {
            const bool isCalendarBackdrop = part.node->Name() == "DimImage";
            if (part.node->Name() != PopupDimName && !isCalendarBackdrop)
                continue;
            // The calendar's backdrop counts as opaque, so once it has faded in the share is 0,
            // whatever lies below.
            float opacity = isCalendarBackdrop ? 1 : Theme::Dim.a;
            // A fade may be set on any ancestor, so the opacities are multiplied up to the root.
            for (const Node* node = part.node; node; node = node->Parent())
                opacity *= node->Opacity();
            share *= 1 - opacity;
        }
        return share;
    }

    /// The farthest that the dim strays from that of one popup, frame by frame, over a second.
    float DimStrayOverASecond() {
        float stray = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Wait(Playtest::FrameSeconds);
            // The absolute difference catches both a second dim on top of the first and a gap in
            // which the menu lights up.
            stray = std::max(stray, std::abs(MenuShowingThrough() - (1 - Theme::Dim.a)));
        }
        return stray;
    }

    /// The largest changes of that share from one frame to the next.
    struct Steps {
        float darkest = 0;
        float lightest = 0;
    };

    /// Over a second, from `before`.
    Steps StepsOverASecond(float before) {
        Steps steps;
        for (int frame = 0; frame < 60; ++frame) {
            // Measured before the first wait, so a jump between the caller's `before` and the
            // present frame counts as a step too.
            const float now = MenuShowingThrough();
            // Both start at 0 and only grow, so a share that only falls leaves `lightest` at 0.
            steps.darkest = std::max(steps.darkest, before - now);
            steps.lightest = std::max(steps.lightest, now - before);
            before = now;
            Wait(Playtest::FrameSeconds);
        }
        return steps;
    }
};

TEST_F(Popups, SettingsPauseTheGameAndKeepTheSwitches) {
    Start();
    Tap("SettingsButton");
    EXPECT_TRUE(Game().sharedData.IsPaused());
    // Neither belongs here: there is no battle to leave, and no link is set for the website.
    EXPECT_FALSE(Player().IsVisible("ExitLevelButton"));
    EXPECT_FALSE(Player().IsVisible("WebsiteButton"));

    Tap("MusicToggle/ToggleButton");
    Wait(0.3);
    EXPECT_FALSE(StoredSave().music);
    EXPECT_TRUE(StoredSave().sounds);
    const auto knobX = [&](const std::string& toggle) {
        return Player().Find(toggle + "/ToggleButton/Face/ToggleImage").shown.Center().x;
    };
    // The sounds are still on, so their knob marks that position. Music's has to be more than 50
    // to the left of it, which a slide that has barely begun would not reach.
    EXPECT_LT(knobX("MusicToggle"), knobX("SoundsToggle") - 50);

    Tap("Settings/CloseButton");
    EXPECT_TRUE(Player().WaitUntil([&] { return !Game().sharedData.IsPaused(); }, 1));
}

TEST_F(Popups, OnlyASocialButtonWithALinkShowsAndItOpensTheLink) {
    // Set before Start, and with a link for only one of the buttons.
    UseSettings(R"({"socialLinks": {"community": "https://example.org/forum"}})");
    Start();
    Tap("SettingsButton");
    EXPECT_FALSE(Player().IsVisible("WebsiteButton"));
    Tap("CommunityButton");
    EXPECT_THAT(Player().GetDevice().OpenedLinks(), testing::ElementsAre("https://example.org/forum"));
}

TEST_F(Popups, AChosenLanguageIsKeptAndLeadsBackToThePausedSettings) {
    // A stored language that the game doesn't have: no entry is ticked, and the title still comes
    // out in English.
    options.stored[LanguageKey] = "Elvish";
    Start();
    Tap("SettingsButton");
    Tap("LanguageButton");
    EXPECT_FALSE(Player().IsVisible("Checkmark"));
    EXPECT_EQ(Player().Text("ChoseLanguageScreen/Ribbon"), "Language");

    Tap("GermanButton");
    EXPECT_TRUE(Player().IsVisible("GermanButton/Face/Top/Checkmark"));
    // Before the settings have faded out.
    Tap("ChoseLanguageScreen/CloseButton");
    // Long enough for the fade-out that was under way to end. It must neither hide the reopened
    // settings nor lift their pause.
    Wait(1);
    EXPECT_TRUE(IsShown(ScreenType::Settings));
    EXPECT_TRUE(Game().sharedData.IsPaused());

    Player().Restart();
    // Read after a restart, so the choice has to have reached the device's storage.
    EXPECT_EQ(Stored(LanguageKey), "German");
}

TEST_F(Popups, ABattleStaysPausedWhileTheSettingsOrTheLanguagesAreOpen) {
    Start();
    StartBattle();
    Fire(ShowScreenSignal{ScreenType::Settings});
    Tap("LanguageButton");
    Wait(1);
    // The languages have taken over from the settings by now, and the pause must survive the
    // change in both directions.
    EXPECT_TRUE(Game().sharedData.IsPaused());
    Tap("ChoseLanguageScreen/CloseButton");
    Wait(1);
    EXPECT_TRUE(Game().sharedData.IsPaused());
    Tap("Settings/CloseButton");
    EXPECT_TRUE(Player().WaitUntil([&] { return !Game().sharedData.IsPaused(); }, 1));
}

TEST_F(Popups, ProgressIsResetOnlyWhenConfirmed) {
    Start([](SaveData& save) { SetStage(save, 3); });
    Tap("SettingsButton");
    Tap("Settings/ResetProgressButton");
    Tap("CancelButton");
    EXPECT_FALSE(Player().CanTap("Settings/ResetProgressButton")) << "a double tap would ask again";
    // Gives a reset that was wrongly started time to show in the save.
    Wait(3);
    EXPECT_EQ(Save().globalStage, 3);

    Tap("Settings/ResetProgressButton");
    Tap("ResetProgress/ResetProgressButton");
    EXPECT_FALSE(Player().CanTap("ResetProgress/ResetProgressButton"));
    EXPECT_TRUE(Player().WaitUntil([&] { return Save().globalStage == 0 && !Game().sharedData.IsPaused(); }));
}

TEST_F(Popups, ACompletedGameStartsAnewOnlyWhenConfirmed) {
    Start([](SaveData& save) {
        SetStage(save, 23);
        save.isGameCompleted = true;
    });
    Tap("GameComplete/NextButton");
    Tap("TabBattle");
    Tap("EndGameResetButton");
    Tap("EndGameReset/CancelButton");
    Wait(3);
    EXPECT_TRUE(Save().isGameCompleted);

    Tap("EndGameResetButton");
    Tap("EndGameReset/ResetButton");
    WaitForMenu();
    EXPECT_TRUE(StoredSave().isGamePlusStarted);
    EXPECT_FALSE(Player().IsVisible("EndGameResetButton"));
    StartBattle();
}

TEST_F(Popups, ABattleCanBeLeftThroughTheSettings) {
    Start();
    StartBattle();
    Fire(ShowScreenSignal{ScreenType::Settings});
    // In a battle the settings offer the way out of it in place of the reset.
    EXPECT_FALSE(Player().IsVisible("ResetProgressButton"));
    Tap("ExitLevelButton");
    Tap("ExitButton");
    EXPECT_FALSE(Player().CanTap("ExitButton"));
    WaitForMenu();
    EXPECT_FALSE(Game().sharedData.InGame);
    EXPECT_FALSE(Game().sharedData.IsPaused());
}

TEST_F(Popups, AFinishedTimelineLeadsToTheNextOneOnce) {
    // Counted from 0, stage 11 ends the second timeline, which is why the next popup says
    // "Timeline 3".
    Start([](SaveData& save) { SetStage(save, 11); });
    Fire(ShowScreenSignal{ScreenType::SwitchToNextTimeLine});
    Player().WaitFor("MessageLabel");
    EXPECT_THAT(Player().Text("MessageLabel"), testing::HasSubstr("last lab"));
    Tap("SwitchToNextTimeLine/NextButton");
    // The button is dead right after the first tap, so a double tap can't skip a timeline.
    EXPECT_FALSE(Player().CanTap("SwitchToNextTimeLine/NextButton"));

    Player().WaitFor("NewTimeLineInfo");
    EXPECT_EQ(Player().Text("NewTimeLineInfo/Ribbon"), "Timeline 3");
    EXPECT_EQ(Player().Text("NewTimeLineInfo/HeadlineLabel"), "The Undergrowth");
    Tap("NewTimeLineInfo/NextButton");
    // Cleared in the stored save, or the popup would be due again at the next start.
    EXPECT_FALSE(StoredSave().needShowTimeLineInfoPopup);
}

TEST_F(Popups, TheMenuIsDimmedOnceWhilePopupsComeAndGoOverEachOther) {
    Start();
    Tap("SettingsButton");
    Wait(1);
    // The order matters: each button is on the popup that the step before it has opened or come
    // back to.
    const std::pair<const char*, const char*> steps[] = {{"LanguageButton", "to the languages"},
                                                         {"ChoseLanguageScreen/CloseButton", "back to the settings"},
                                                         {"ResetProgressButton", "to the reset over the settings"},
                                                         {"ResetProgress/CancelButton", "back from the reset"}};
    for (const auto& [button, step] : steps) {
        Tap(button);
        EXPECT_LT(DimStrayOverASecond(), 0.01f) << step;
    }
}

TEST_F(Popups, APopupTappedWhileTheFirstStillFadesInDeepensTheDimWithoutAJump) {
    Start();
    Tap("SettingsButton");
    // Short enough that the first dim is still on its way in when the second popup is asked for.
    Wait(0.2);
    const float before = MenuShowingThrough();
    Tap("LanguageButton");
    // Growing darker is expected here, so only the size of a single frame's step is limited. The
    // next check then makes sure that the two popups end up with one dim between them.
    EXPECT_LT(StepsOverASecond(before).darkest, 0.05f);
    EXPECT_NEAR(MenuShowingThrough(), 1 - Theme::Dim.a, 0.01f);
}

/// The calendar can come as the new timeline's popup fades out, when a lesson is due.
TEST_F(Popups, TheRewardCalendarOverAFadingPopupNeverLightensTheMenu) {
    Start([](SaveData& save) {
        save.needShowTimeLineInfoPopup = true;
        save.tutorialStep = StepOf(TutorialType::UpgradeMeatProduction);
        save.coins = 100'000;
        save.playedTimes = 10;
        save.sessionsCount = 10;
        save.dailyRewardLastClaimTimeStamp = 0;
    });
    Tap("NewTimeLineInfo/NextButton");
    float before = 0;
    // Each poll without the calendar stores the share anew, so `before` ends as the last value
    // measured before the calendar came. The check for the calendar has to stay first, or its own
    // first frame would be the starting point and a flash in it would go unseen.
    ASSERT_TRUE(Player().WaitUntil(
        [&] {
            if (IsShown(ScreenType::DailyReward))
                return true;
            before = MenuShowingThrough();
            return false;
        },
        1));
    EXPECT_LT(StepsOverASecond(before).lightest, 0.001f);
    // The backdrop is opaque in the end, so nothing of the menu is left.
    EXPECT_NEAR(MenuShowingThrough(), 0, 0.001f);
}

TEST_F(Popups, APopupOverAnotherHidesItUntilItIsGone) {
    // Makes two popups due at once: the finished timeline's and the one for an item not yet shown.
    Start([](SaveData& save) {
        SetStage(save, 5);
        save.isCurrentTimeLineCompleted = true;
        save.skillsData[3].isNewItemScreenShowed = false;
    });
    Player().WaitFor("ItemUnlockScreen/ShowButton");
    Wait(1);
    // The lower popup counts as open although nothing of it is drawn.
    EXPECT_TRUE(IsShown(ScreenType::SwitchToNextTimeLine));
    EXPECT_FALSE(Player().IsVisible("SwitchToNextTimeLine/Ribbon"));

    Tap("ItemUnlockScreen/CancelButton");
    // Partway through the fade-out: the upper popup can still be seen, so the lower one must not
    // show through it yet.
    Wait(0.3);
    EXPECT_TRUE(Player().IsVisible("ItemUnlockScreen/Ribbon"));
    EXPECT_FALSE(Player().IsVisible("SwitchToNextTimeLine/Ribbon"));
    Tap("SwitchToNextTimeLine/NextButton");
}

} // namespace
