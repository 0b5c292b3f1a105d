/*
 * Checks when a daily reward can be claimed, which day of the streak it pays and how its items
 * become grants. Tests set the save or use the service's cheat methods to choose a day, then claim
 * through a helper that collects the fired grant signals. Eligibility depends on the session
 * count, a running clock and the calendar date of the last claim.
 */
#include "game/services/daily_reward/DailyRewardService.h"

#include "engine/platform/TemporaryFolder.h"
#include "game/services/Settings.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/LocalAnalytics.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"
#include "tests/game/CoreFixture.h"

namespace {

using Give = GiveResourcesWithAnimationSignal;

class DailyRewards : public CoreFixture {
protected:
    // Claims are locked during the first session, so the other tests start from the second.
    DailyRewards() { save.sessionsCount = 2; }

    static DailyRewardItem Crystals(float min, float max, float weight = 1) {
        return {ResourceType::Crystals, DailyRewardAmountType::Fixed, min, max, weight};
    }

    // Clears the earlier grants first, so the list holds those of the latest attempt alone. The
    // service writes the delay of the last grant into lastDelay.
    bool Claim() {
        given.clear();
        return service.TryClaim(
            0.5f, [this] { ++completions; }, lastDelay);
    }

    /// Claims a reward as day 1.
    void ClaimAfresh(DailyRewardSO reward) {
        content.dailyRewards.dayRewards[0] = std::move(reward);
        service.CheatReset();
        // An assertion in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(Claim());
    }

    TemporaryFolder folder;
    Settings settings;
    LocalAnalytics provider{folder.Path(), device, runtime.scheduler};
    AnalyticsService analytics{provider, provider, content.analytics, settings.ads, sharedData, signalBus, runtime.log};
    DailyRewardService service{content.dailyRewards, sharedData, saveLoad, dateTime, analytics,
                               localization,         signalBus,  runtime};

    std::vector<Give> given;
    Subscription listener = signalBus.Subscribe<Give>([this](const Give& grant) { given.push_back(grant); });
    float lastDelay = 0;
    int completions = 0;
};

TEST_F(DailyRewards, StaysLockedOnTheFirstLaunchAndWithoutAClock) {
    save.sessionsCount = 1;
    EXPECT_FALSE(Claim());
    EXPECT_EQ(service.CheatGetDebugInfo(), "Day 1: locked\nIn row 0, sessions 1\nLast claim never");
    save.sessionsCount = 2;
    // A stopped clock reads 0, and without a date no claim may go through even in a later session.
    dateTime.Dispose();
    EXPECT_FALSE(Claim());
    EXPECT_EQ(completions, 0);
}

TEST_F(DailyRewards, TheStreakCountsDatesNotHours) {
    constexpr std::int64_t Day = 86400;
    const std::int64_t midnight = dateTime.GetTimeStamp() / Day * Day;
    // Any second of yesterday keeps the streak of 3, and one second earlier resets it to 0. A
    // claim dated in the future blocks claiming but keeps the streak, and 0 means never claimed.
    const struct {
        std::int64_t lastClaim;
        bool canClaim;
        int streak;
    } cases[] = {{midnight, false, 3},          {midnight - 1, true, 3},        {midnight - Day, true, 3},
                 {midnight - Day - 1, true, 0}, {midnight + 3 * Day, false, 3}, {0, true, 0}};
    for (const auto& [lastClaim, canClaim, streak] : cases) {
        SCOPED_TRACE(lastClaim - midnight);
        save.dailyRewardLastClaimTimeStamp = lastClaim;
        save.dailyRewardClaimedDaysInRow = 3;
        EXPECT_EQ(service.ClaimedDaysInRow(), streak);
        EXPECT_EQ(Claim(), canClaim);
        // A claim stores the effective streak plus one, so a broken streak restarts at 1. A
        // refused claim leaves the saved 3 alone.
        EXPECT_EQ(save.dailyRewardClaimedDaysInRow, canClaim ? streak + 1 : 3);
        EXPECT_FALSE(service.CanClaim());
    }
}

TEST_F(DailyRewards, DaysPastTheListPayTheEveryDayReward) {
    content.dailyRewards.everyDayReward = {.items = {Crystals(777, 777)}};
    // Day 7 is the last in the list, so the first claim pays its own reward and days 8 and 9 pay
    // the 777.
    service.CheatSetNextDay(7);
    for (const bool isPastTheList : {false, true, true}) {
        ASSERT_TRUE(Claim());
        EXPECT_EQ(given[0].Count == 777, isPastTheList);
        // Moving the last claim back a day makes the next one possible without breaking the
        // streak.
        service.CheatShiftLastClaimDays(1);
    }
    EXPECT_THAT(service.CheatGetDebugInfo(),
                testing::MatchesRegex("Every day \\(10\\): can claim\nIn row 9, sessions 2\nLast claim ..\\... ..:.."));
}

TEST_F(DailyRewards, AmountsRoundToEvenAndAreAtLeastOne) {
    const float price = static_cast<float>(sharedData.EvolutionPriceOrCurrentStageEvolutionPrice());
    // Both bounds, 1.5 and 2.5, round to the even 2, so the random roll cannot change the result.
    // An amount of 0 is raised to 1, and 200 percent pays twice the evolution price.
    ClaimAfresh({.items = {Crystals(1.5f, 2.5f),
                           Crystals(0, 0),
                           {ResourceType::Coins, DailyRewardAmountType::EvolutionPricePercent, 200, 200}}});
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0].Count, 2);
    EXPECT_EQ(given[1].Count, 1);
    EXPECT_EQ(given[2].Count, 2 * price);
}

TEST_F(DailyRewards, ASurpriseIsOneItemByWeightWithBothBoundsInReach) {
    std::set<int> counts;
    for (int roll = 0; roll < 100; ++roll) {
        // Weights of 0 and -4 keep 5 and 6 from ever being drawn. A hundred rolls give 1, 2 and 9
        // ample chance to turn up.
        ClaimAfresh({.giveOneRandomItem = true,
                     .items = {Crystals(1, 2), Crystals(5, 5, 0), Crystals(6, 6, -4), Crystals(9, 9, 3)}});
        ASSERT_EQ(given.size(), 1u);
        counts.insert(given[0].Count);
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 9));
}

TEST_F(DailyRewards, GrantsFlyInTurnAndOnlyTheLastCallsBack) {
    ClaimAfresh({.items = {Crystals(250, 250), Crystals(5, 5)}});
    ASSERT_EQ(given.size(), 2u);
    EXPECT_FLOAT_EQ(given[0].AnimationDelay, 0.5f);
    // The second grant starts 1.1 seconds after the first, and its delay is the one reported back
    // to the caller.
    EXPECT_FLOAT_EQ(given[1].AnimationDelay, 1.6f);
    EXPECT_FLOAT_EQ(lastDelay, 1.6f);
    EXPECT_FALSE(given[0].OnComplete);
    EXPECT_TRUE(given[1].OnComplete);
}

TEST_F(DailyRewards, AnEmptyRewardStillCountsAndCompletesAtOnce) {
    ClaimAfresh({});
    // With no grant to carry the callback, the service has to call it itself, or the caller would
    // wait forever. The day still counts towards the streak.
    EXPECT_THAT(errors, testing::ElementsAre("[DailyReward] Reward has no items"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(service.ClaimedDaysInRow(), 1);
}

} // namespace
