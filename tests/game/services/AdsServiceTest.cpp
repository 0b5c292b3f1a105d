/*
 * Drives AdsService through a scripted provider and follows a rewarded ad from the request to the
 * grant, the save counters and the reports. A request becomes a placement string, the provider
 * hands that string back when the reward is earned, and only then is anything granted. Other tests
 * cover failed loads and their retries, cheated ads, malformed placements and what ends up in the
 * log. Time moves only when a test advances the clock and resumes the scheduler.
 */
#include "game/services/ads/AdsService.h"

#include "game/services/Settings.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/AdsSignals.h"
#include "tests/game/CoreFixture.h"
#include "tests/game/services/ScriptedAdProvider.h"

#include <gmock/gmock.h>

using enum RewardedAdPlacementType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records what the analytics service sends out, standing in for both kinds of provider at once.
// Start does nothing and reports no result, which is why the fixture marks analytics as
// initialized by hand.
struct Reports : AnalyticsProvider, AttributionProvider {
    void Start(ProviderResult) override {}
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
    void TrackAdRevenue(const AdRevenue& paid) override { revenue += paid.revenue; }

    std::vector<AnalyticsEvent> events;
    std::vector<std::string> tokens;
    double revenue = 0;
};

class Ads : public CoreFixture {
protected:
    Ads() {
        sharedData.IsAnalyticsInitialized = true;
        // The service has to be listening before the provider reports that it is ready, since that
        // report sets off the first load.
        ads.Init();
        provider.Initialized();
    }

    void Earn(std::string placement) { provider.RewardReceived({.placement = std::move(placement)}); }

    /// Real seconds until the provider is asked for another ad.
    double SecondsUntilLoad() {
        // A sixteenth is exact in binary, so the sum does not drift. The result overshoots by at
        // most one step, 0.0625, which fits the tolerance of 0.1 used by the callers. The limit of
        // 100 seconds ends the loop if no load ever comes.
        constexpr double Step = 1.0 / 16;
        double seconds = 0;
        for (const int loads = provider.loads; provider.loads == loads && seconds < 100; seconds += Step) {
            runtime.clock.Advance(Step);
            runtime.scheduler.ResumeDue();
        }
        return seconds;
    }

    std::string logged;
    // Declared after the string it appends to and before the services, so it also catches what
    // they write while starting up.
    Subscription logging = runtime.log.Written.Subscribe([this](LogLevel, std::string_view line) { logged += line; });
    AdsSettings settings{.sdkKey = "secret-key"};
    Reports reports;
    AnalyticsService analytics{reports, reports, content.analytics, settings, sharedData, signalBus, runtime.log};
    ScriptedAdProvider provider;
    AdsService ads{provider, settings, signalBus, sharedData, saveLoad, dateTime, analytics, runtime};
};

TEST_F(Ads, TheRewardTravelsAsThePlacementAndIsGrantedOnlyWhenEarned) {
    int food = 0;
    const Subscription battle =
        signalBus.Subscribe<MeatRewardAddSignal>([&](const MeatRewardAddSignal& signal) { food += signal.MeatAmount; });
    save.playedWithoutUseMeatReward = 3;
    sharedData.CurrentTimeLineSaveData().enemyStageId = 1;

    // No ad is ready yet, so this request must leave no trace in the list of shown placements.
    ads.ShowRewarded({Meat, 7});
    provider.isReady = true;
    signalBus.Fire(ShowRewardedSignal{{Meat, 150}});
    ads.ShowRewarded({SkillUnblock, 0});
    // The first digit is the reward type and the rest its amount: 3 and 150 for food, 6 and 0 for
    // unblocking skill 0. Showing an ad counts nothing yet.
    ASSERT_THAT(provider.shown, ElementsAre("3150", "60"));
    EXPECT_EQ(save.rewardedWatchedCount, 0);

    for (const std::string& placement : provider.shown)
        Earn(placement);
    EXPECT_EQ(food, 150);
    EXPECT_EQ(save.rewardedMeatWatchedCount, 1);
    EXPECT_EQ(save.playedWithoutUseMeatReward, 0);
    EXPECT_EQ(save.meatRewardUsedOnFirstStageWhenEnemyIsSecondStage, 1);
    EXPECT_EQ(save.skillsData[0].rewardedViewedCount, 1u);
    EXPECT_EQ(save.rewardedWatchedCount, 2);
    // The event carries the count from before this reward, so the first one reports 0.
    EXPECT_THAT(reports.events,
                ElementsAre(AnalyticsEvent{"rewarded_watched_meat", {{"Data", "Rewarded watched count: 0"}}}));
}

TEST_F(Ads, APlacementThatNamesNoRewardGrantsNothing) {
    const SaveData before = save;
    // The amount in 399999999999 does not fit an int, and 69 and 6500 are well formed but point at
    // skills 9 and 500, which do not exist. Each one must log a single error and leave the whole
    // save as it was.
    for (const char* placement : {"", "meat", "-35", "3-5", "35x", "399999999999", "69", "6500"}) {
        errors.clear();
        Earn(placement);
        EXPECT_EQ(errors.size(), 1u) << placement;
        EXPECT_TRUE(save == before) << placement;
    }
}

TEST_F(Ads, CheatedAdsSkipTheProviderAndReachTheMilestones) {
    // The provider is ready as well, so an empty list of shown ads proves that the cheat went
    // round it.
    sharedData.CheatAds = provider.isReady = true;
    save.installDayTimeStamp = dateTime.GetTimeStamp() - 86400;
    for (int watched = 0; watched < 21; ++watched) {
        // Until here the install is exactly 86,400 seconds old, which still counts as the install
        // day for the tenth ad. One second more and the later milestones bring just their plain
        // tokens.
        if (watched == 12)
            --save.installDayTimeStamp;
        ads.ShowRewarded({SpeedBoost, 1});
    }
    EXPECT_THAT(provider.shown, IsEmpty());
    EXPECT_THAT(reports.tokens,
                ElementsAre("rewarded5", "rewarded10", "rewarded10_install_day", "rewarded15", "rewarded20"));
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    // Retries run on real time, so a paused game must not hold them up.
    sharedData.SetPaused(true);
    // The wait doubles from 2 seconds and stays at 64.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        provider.LoadFailed("no fill");
        EXPECT_NEAR(SecondsUntilLoad(), delay, 0.1);
    }
    // A successful load resets the wait to 2 seconds. The failures add up to 7 + 1 = 8 error
    // tokens.
    provider.Loaded();
    provider.LoadFailed("no fill");
    EXPECT_NEAR(SecondsUntilLoad(), 2, 0.1);
    EXPECT_THAT(reports.tokens, testing::AllOf(testing::SizeIs(8), testing::Each("rewarded_error")));

    EXPECT_EQ(provider.sdkKey, settings.sdkKey);
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(settings.sdkKey)));
}

TEST_F(Ads, WhatTheProvidersSayIsLoggedQuoted) {
    // An escape code, a line break and a text direction mark: written raw, they could restyle the
    // log or make this text look like a separate entry.
    const std::string forged = "x\x1b[2J\n12:00:00.000 error: forged\u202e";
    provider.LoadFailed(forged);
    provider.RevenuePaid({.networkName = forged, .adUnitIdentifier = forged, .placement = forged});
    analytics.SendCustomAnalyticsEvent(forged, forged);
    // Clearing the flag takes the event through the path for analytics that is not ready, whose
    // log output must be quoted too.
    sharedData.IsAnalyticsInitialized = false;
    analytics.SendCustomAnalyticsEventWithParams(forged, {});
    EXPECT_THAT(logged, testing::Not(testing::AnyOf(testing::HasSubstr("\x1b"), testing::HasSubstr("\n"),
                                                    testing::HasSubstr("\u202e"))));
    EXPECT_THAT(logged, testing::HasSubstr(R"("x\u001b[2J\n12:00:00.000 error: forged\u202e")"));
}

TEST_F(Ads, AnAdThatEndsWithoutARewardIsReplacedAndItsRevenueReported) {
    provider.DisplayFailed({.placement = "75"});
    provider.RevenuePaid({.revenue = 0.02});
    provider.Hidden({.placement = "75"});
    // One load comes from start-up, one from the failed display and one from the hidden ad; the
    // revenue report adds none.
    EXPECT_EQ(provider.loads, 3);
    EXPECT_EQ(reports.revenue, 0.02);
    EXPECT_EQ(save.rewardedWatchedCount, 0);
}

} // namespace
