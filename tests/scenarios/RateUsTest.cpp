/*
 * Opens the rate-us popup and follows its two ways out: picking a star stores the asking as
 * completed, while closing counts one more showing and leaves it open. Events are emptied after
 * the popup appears, so a test sees just what its own taps caused.
 */
#include "game/signals/ScreenSignals.h"
#include "tests/scenarios/Scenario.h"

namespace {

class RateUs : public Scenario {
protected:
    void SetUp() override {
        Start([](SaveData& save) { save.isRateUsCompleted = false; });
        Fire(ShowScreenSignal{ScreenType::RateUsScreen});
        Wait(0.6);
        TakeEvents();
    }
};

TEST_F(RateUs, OnlyTheFirstChoiceCountsAndItEndsTheAsking) {
    Tap("StarButton2");
    Tap("StarButton4");
    Wait(1.5);
    EXPECT_TRUE(IsShown(ScreenType::RateUsScreen));
    Wait(0.25);
    EXPECT_FALSE(IsShown(ScreenType::RateUsScreen));
    Wait(2);
    // StarButton2 gives star_3 because the buttons count from 0 and the events from 1; star_0 is
    // left for closing. A single event shows that the tap on StarButton4 was ignored.
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("star_3"));
    EXPECT_TRUE(StoredSave().isRateUsCompleted);
}

TEST_F(RateUs, ClosingTakesThreeSecondsEveryTimeAndKeepsAsking) {
    for (const int showing : {1, 2}) {
        // With the 0.6 s waited after the signal this is 2.8 s into the showing, and the next wait
        // passes 3 s. The second round shows that the delay begins anew.
        Wait(2.2);
        EXPECT_FALSE(Player().CanTap("RateUsScreen/CloseButton"));
        Wait(0.3);
        Player().Tap("RateUsScreen/CloseButton");
        EXPECT_THAT(TakeEvents(), testing::ElementsAre("star_0"));
        EXPECT_EQ(StoredSave().rateUsShownTimes, showing);
        EXPECT_GE(StoredSave().lastRateUsRequestTime, options.clock);
        EXPECT_FALSE(StoredSave().isRateUsCompleted);
        Fire(ShowScreenSignal{ScreenType::RateUsScreen});
        Wait(0.6);
    }
}

} // namespace
