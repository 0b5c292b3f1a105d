/*
 * Pages through the timeline slides with the player's own buttons and checks which slide rests in
 * the middle, which are hidden and which buttons are left. Slides move over time, so a position is
 * read at rest after a wait, or on purpose in mid-movement.
 */
#include "game/signals/ScreenSignals.h"
#include "tests/scenarios/Scenario.h"

namespace {

using TimelinePage = Scenario;

TEST_F(TimelinePage, OpensOnTheCurrentTimelineAndKeepsLaterOnesClosed) {
    Start([](SaveData& save) { SetStage(save, 6); });
    Fire<OpenTimeLineScreenSignal>();
    Wait(1);
    EXPECT_EQ(Player().Text("TimeLineNameLabel"), "The Long Night");
    const Vec2 middle = Player().Find("Slide1/OpenedContainer").shown.Center();

    // From Slide1 the taps lead to slides 2, 1, 2, 3 and 2, which covers both directions and a
    // change of direction.
    for (const char* button : {"NextButton", "BackButton", "NextButton", "NextButton", "BackButton"})
        Tap(button);
    Wait(1);
    EXPECT_EQ(Player().Find("Slide2/ClosedContainer").shown.Center(), middle);
    EXPECT_FALSE(Player().IsVisible("Slide1"));
    EXPECT_FALSE(Player().IsVisible("Slide3"));

    Tap("BackButton");
    Tap("BackButton");
    EXPECT_FALSE(Player().IsVisible("BackButton"));
}

TEST_F(TimelinePage, TheEndOfTheGameLeadsToTheLastSlide) {
    Start([](SaveData& save) { SetStage(save, 23); });
    Save().isGameCompleted = true;
    Fire(ShowScreenSignal{ScreenType::GameComplete});
    Tap("GameComplete/NextButton");
    Wait(1);
    EXPECT_TRUE(Player().IsVisible("ComingSoonImage"));
    EXPECT_TRUE(Player().IsVisible("BottomLastContainer"));
    EXPECT_FALSE(Player().IsVisible("NextButton"));
    EXPECT_FALSE(Player().IsVisible("TitleDescriptionLabel"));

    // Slide4 is at rest here. A tenth of a second after the tap Slide3 must still be to the left
    // of this point, on its way in.
    const float middle = Player().Find("Slide4").shown.Center().x;
    Tap("BackButton");
    Wait(0.1);
    EXPECT_LT(Player().Find("Slide3").shown.Center().x, middle);
}

} // namespace
