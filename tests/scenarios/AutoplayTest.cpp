/*
 * Lets the autoplayer play the game until it meets a goal, then checks in the save what it reached
 * on the way. The other test takes its input away and reads the error it gives up with.
 */
#include "tools/playtest/autoplay/Autoplay.h"

#include "tests/scenarios/Scenario.h"

namespace {

using SimulatedPlayer = Scenario;
using testing::Each;
using testing::Field;

TEST_F(SimulatedPlayer, ReachesEveryCardSlotAndSkillOnAShortScreen) {
    options.launch.size = {750, 1000};
    Start([](SaveData& save) {
        SetStage(save, 23);
        save.crystals = 100'000;
        save.sessionsCount = 10;
        save.dailyRewardLastClaimTimeStamp = 0;
    });
    Autoplay(Player(), AutoplayGoal::Battles(1));

    EXPECT_EQ(Save().dailyRewardClaimedDaysInRow, 1);
    EXPECT_THAT(Save().skillsData, Each(Field(&SkillsData::isPurchased, true)));
    EXPECT_THAT(Save().cardSlotsData, Each(Field(&CardSlotSaveData::cardType, testing::Ne(CardType::None))));
    EXPECT_EQ(Save().cardsData[0].level, Game().content.cards.cardsData[0].maxLevel);
    // The purchases above have to be managed without watching a rewarded ad.
    EXPECT_EQ(Save().rewardedWatchedCount, 0);
}

TEST_F(SimulatedPlayer, SaysWhereItIsStuck) {
    Start();
    // With input blocked the player can't get off the menu, so the run has to end in an error.
    Game().uiService.SwitchInputBlocker(true);
    EXPECT_THAT([&] { Autoplay(Player(), AutoplayGoal::Battles(1)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("screens MainMenuScreen, page Battle")));
}

} // namespace
