/*
 * Pins down the rules by which SharedData turns content and save data into prices, bonuses, badges
 * and gates. The tests write straight into the fixture's save and content and then query
 * sharedData, so the answers have to follow the data as it stands at the moment of the call. Many
 * expectations sit in tables of literal numbers that mark both sides of a threshold. The last
 * three tests leave pricing aside and check the tab notice, the time scale under pause and the
 * clock.
 */
#include "game/core/PauseService.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "tests/game/CoreFixture.h"

#include <climits>

namespace {

using SharedDataTest = CoreFixture;

TEST_F(SharedDataTest, UpgradePricesComeOutToTheCoin) {
    LevelStage& stage = content.timeLines.timeLines[0].stages[0];
    // The fraction is dropped, not rounded: 7.9 has to come out as 7 at level 0.
    stage.gainResourcesData.gainResourceBaseUpgradeCost = 7.9f;
    stage.stageBase.baseUpgradeCost = 5;
    const std::array<int, 4> cases[] = {
        {0, 0, 7, 5},       {0, 1, 10, 9},     {0, 20, 209, 208},          {0, 28, 764, 763},
        {0, 29, 1480, 897}, {1, 29, 898, 897}, {0, 200, INT_MAX, INT_MAX}, {1, INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& [timeLine, level, food, base] : cases) {
        save.currentTimeLineId = timeLine;
        save.timeLinesData[timeLine].gainResourceUpgradeLevel = save.timeLinesData[timeLine].stageBaseLevel = level;
        EXPECT_EQ(sharedData.FoodGenerationUpgradeCost(), food) << level;
        EXPECT_EQ(sharedData.BaseHealthUpgradeCost(), base) << level;
    }
}

TEST_F(SharedDataTest, UnitsAndEvolutionNeedTheirFullPriceAndSomethingLeftToBuy) {
    // One coin short is refused and the exact price is enough, so the comparison has to include
    // equality.
    save.coins = content.characters.GetCharacterData(1, 0).unlockCost - 1;
    EXPECT_FALSE(sharedData.CanBuyCharacter());
    ++save.coins;
    EXPECT_TRUE(sharedData.CanBuyCharacter());

    const auto& stages = content.timeLines.timeLines[0].stages;
    save.coins = stages[1].cost;
    EXPECT_TRUE(sharedData.CanEvaluate());

    // With nothing left to buy, even INT_MAX coins must not open a purchase. Stage 5 has no next
    // stage to price, so the price query falls back to the cost of stage 5 itself.
    save.coins = INT_MAX;
    save.timeLinesData[0].playerStageId = 5;
    save.timeLinesData[0].openedCharacters = {0, 1, 2};
    EXPECT_FALSE(sharedData.CanBuyCharacter());
    EXPECT_FALSE(sharedData.CanEvaluate());
    EXPECT_EQ(sharedData.EvolutionPriceOrCurrentStageEvolutionPrice(), stages[5].cost);
}

TEST_F(SharedDataTest, TheFoodBonusGrowsWithPlayAndWithGoingWithout) {
    content.characters = CharactersDataSO(CharactersDataSO::Table{{{.spawnCost = 5}}});
    // Each row holds times played, bonuses used this round, rounds without the bonus, and the food
    // expected. Play alone is capped: INT_MAX plays give 15, three times the spawn cost of 5.
    // Going without adds on top of that, as the 22 in the last row shows, but in the first row,
    // with the bonus already used, three rounds without leave the plain 5.
    const std::array<int, 4> cases[] = {
        {0, 1, 3, 5}, {4, 1, 0, 8}, {INT_MAX, 0, 0, 15}, {5, 0, 4, 11}, {10, 0, 20, 22}};
    for (const auto& [played, used, without, food] : cases) {
        save.dailyPlayedTimes = played;
        sharedData.UsedMeatRewardedBonusInOneRound = used;
        save.playedWithoutUseMeatReward = without;
        EXPECT_EQ(sharedData.MeatRewardedBonus(), food) << played;
    }
}

TEST_F(SharedDataTest, ASkillIsReachedByMeetingAnEqualEnemyOnItsStage) {
    const Skill skill{.openStageId = 1};
    LevelTimeLineSaveData& timeLine = save.timeLinesData[0];
    // Standing on the right stage with player and enemy level is not enough; the skill opens once
    // the fight itself is on record. A skill for stage 2 stays closed even then.
    save.globalStage = timeLine.playerStageId = timeLine.enemyStageId = 1;
    EXPECT_FALSE(sharedData.IsSkillOpened(skill));
    timeLine.hasFoughtEqualStageEnemy = true;
    EXPECT_TRUE(sharedData.IsSkillOpened(skill));
    EXPECT_FALSE(sharedData.IsSkillOpened({.openStageId = 2}));
}

TEST_F(SharedDataTest, TheSkillBadgeAsksForThePriceOfTheCurrentBlock) {
    content.characters = CharactersDataSO(CharactersDataSO::Table{{{}, {.unlockCost = 50}}});
    // The gold figures are percentages of the unlock cost of 50: 25 and 35 percent are 12.5 and
    // 17.5, and halves go to the even number, giving 12 and 18 coins. The blocks after 2 and 3
    // uses are paid in crystals, the first of them at no price.
    content.skills.skills = {{.skillLockedByGoldData = {{25, 35}}, .skillLockedByTimeData = {{}, {0, 9}}}};
    save.globalStage = 1;
    const std::array<int, 3> cases[] = {{1, 12, 0}, {2, 0, 0}, {3, 0, 9}, {4, 18, 0}, {7, 18, 0}};
    for (const auto& [uses, coins, crystals] : cases) {
        save.skillsData[0] = {.isBlocked = true, .isPurchased = true, .skillUsedCount = static_cast<unsigned>(uses)};
        save.coins = coins;
        save.crystals = crystals;
        EXPECT_TRUE(sharedData.HasSomeSkillToPurchaseUnblockOrEquip()) << uses;
        // Taking one off both balances makes each priced block unaffordable. After 2 uses the
        // block is free, so the badge stays even though both balances are now -1.
        --save.coins;
        --save.crystals;
        EXPECT_EQ(sharedData.HasSomeSkillToPurchaseUnblockOrEquip(), uses == 2) << uses;
    }
}

TEST_F(SharedDataTest, CardsWorkOnlyInASlotAndPrintCleanly) {
    // Level 4 is worth 3 * (4 + 1) = 15 percent. Damage comes back as a multiplier, 1.15, while
    // crit chance and base repair come back as plain fractions. A card outside the slots yields 0,
    // whatever its level.
    save.cardsData[sharedData.GetCardIntegerIdByType(CardType::Damage)].level = 4;
    EXPECT_EQ(sharedData.GetCurrentCardProfit(CardType::Damage), 0);
    EXPECT_EQ(sharedData.GetCurrentCardProfit(CardType::None), 0);
    save.cardSlotsData = {{true, CardType::Damage}, {true, CardType::CritChance}, {true, CardType::BaseRepair}};
    EXPECT_FLOAT_EQ(sharedData.GetCurrentCardProfit(CardType::Damage), 1.15f);
    EXPECT_FLOAT_EQ(sharedData.GetCurrentCardProfit(CardType::CritChance), 0.03f);
    EXPECT_FLOAT_EQ(sharedData.GetCurrentCardProfit(CardType::BaseRepair), 0.005f);
    EXPECT_THAT(sharedData.GetCardDescription(CardType::Damage), testing::HasSubstr(" 15%"));
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(SharedData::GetCardProfitAtLevelString(CardType::HP, level, LanguageType::English),
                  fmt::to_string(3 * (level + 1)));
        // The g format drops trailing zeros, so level 1 reads 1% and level 2 reads 1.5%, with no
        // float noise.
        EXPECT_EQ(SharedData::GetCardProfitAtLevelString(CardType::BaseRepair, level, LanguageType::English),
                  fmt::format("{:g}%", 0.5 * (level + 1)));
    }
}

TEST_F(SharedDataTest, ACardsFractionIsWrittenWithTheDecimalMarkOfTheLanguage) {
    using enum LanguageType;
    // French also wants a no-break space before the percent sign. Whole values such as 1% carry no
    // decimal mark in any case.
    const std::tuple<CardType, int, LanguageType, const char*> cases[] = {
        {CardType::BaseRepair, 0, English, "0.5%"},
        {CardType::BaseRepair, 0, French, "0,5\u00A0%"},
        {CardType::BaseRepair, 2, German, "1,5%"},
        {CardType::BaseRepair, 0, Spanish, "0,5%"},
        {CardType::BaseRepair, 4, Portuguese, "2,5%"},
        {CardType::BaseRepair, 1, Russian, "1%"},
        {CardType::HP, 9, German, "30"}};
    for (const auto& [type, level, language, text] : cases)
        EXPECT_EQ(SharedData::GetCardProfitAtLevelString(type, level, language), text) << level;
}

TEST_F(SharedDataTest, RatingIsAskedForThreeTimesAtGrowingIntervals) {
    save.sessionsCount = 1;
    // Each row holds times shown, the current time in seconds and whether to ask. The second
    // request is due from 86,400 seconds, one day, and the third from two days, both inclusive;
    // after three there are no more.
    const std::array<int, 3> cases[] = {{0, 0, true},        {1, 86'399, false}, {1, 86'400, true},
                                        {2, 172'799, false}, {2, 172'800, true}, {3, 999'999, false}};
    for (const auto& [shown, now, asks] : cases) {
        save.rateUsShownTimes = shown;
        EXPECT_EQ(sharedData.ShouldShowRateUs(now), asks) << now;
    }
}

TEST_F(SharedDataTest, ATabIsAnnouncedOnlyWhenItOpens) {
    int notices = 0;
    const auto listening = signalBus.Subscribe<UpdateAlertImagesSignal>([&] { ++notices; });
    sharedData.OpenBottomMainButtonWithType(MainButtonType::Shop);
    // The repeat call finds the tab already open, so it must not raise a second notice.
    sharedData.OpenBottomMainButtonWithType(MainButtonType::Shop);
    EXPECT_TRUE(sharedData.IsBottomButtonOpened(MainButtonType::Shop));
    EXPECT_EQ(notices, 1);
}

TEST_F(SharedDataTest, APauseHoldsTheExtraSpeedsBack) {
    PauseService pause(sharedData, signalBus);
    pause.Init();
    signalBus.Fire(SetPauseSignal{true});
    // Speeds set during a pause are remembered but must not start the clock. They add up rather
    // than multiply: after the pause 1 + 2 + 0.5 gives 3.5.
    sharedData.SetCheatTimeScale(2);
    sharedData.SetSpeedBoostTimeScale(0.5f);
    EXPECT_EQ(runtime.clock.TimeScale(), 0);
    signalBus.Fire(SetPauseSignal{false});
    EXPECT_EQ(runtime.clock.TimeScale(), 3.5f);
}

TEST_F(SharedDataTest, TheClockAddsTheCheatHoursAndReadsZeroWhenStopped) {
    // 129,600 seconds is noon of day 1, and 24 cheat hours move it to noon of day 2. The second
    // 86,399 is the last one of day 0, hence the difference of two dates.
    device.SetLocalTime(129'600);
    save.cheatAdditionalHours = 24;
    EXPECT_EQ(dateTime.GetTimeStamp(), 216'000);
    EXPECT_EQ((dateTime.Today() - DateTimeService::DateOf(86'399)).count(), 2);
    // A stopped clock reads 0 even for a time asked relative to now, so 5 seconds ahead is 0 and
    // not 5.
    dateTime.Dispose();
    EXPECT_EQ(dateTime.GetTimeStamp(), 0);
    EXPECT_EQ(dateTime.GetTimeFromInSeconds(5), 0);
}

} // namespace
