/*
 * Checks the shop page's two offers: coin packs paid with crystals, and a crystal reward for two
 * watched ads followed by a twelve-hour cooldown. Tests edit the live save or the device clock,
 * then fire the refresh signal where the page is already drawn. Save() shows the state in memory
 * and StoredSave() what was written out.
 */
#include "game/signals/RefreshSignals.h"
#include "tests/scenarios/Scenario.h"

#include <gmock/gmock.h>

using testing::EndsWith;

namespace {

class Shop : public Scenario {
protected:
    static constexpr auto AdButton = "RewardedWatchShopButton/Button";

    void WatchAd() {
        Tap(AdButton);
        Tap("CollectButton");
    }
};

TEST_F(Shop, PacksSellAShareOfTheEvolutionPriceWhileTheCrystalsLast) {
    const int price = Content::Load(ASSETS_DIR).shop.shopData.coinsPurchaseShopDatas[0].packDatas[2].price;
    Start([price](SaveData& save) { save.coins = 0, save.crystals = price; });
    // Set before the tab opens, so the labels are drawn from it. The amounts expected below are
    // 10%, 25% and 60% of 1005 with the fraction dropped: 100.5 gives 100, 251.25 gives 251, and
    // 603 is exact.
    Game().content.timeLines.timeLines[0].stages[1].cost = 1005;
    Tap("TabShop");
    EXPECT_THAT(Player().Text("CoinsShopButton0/Tile/RewardLabel"), EndsWith("+100"));
    EXPECT_THAT(Player().Text("CoinsShopButton1/Tile/RewardLabel"), EndsWith("+251"));

    // The crystals went elsewhere since the pack was drawn.
    Save().crystals = price - 1;
    // The button was drawn while the pack was affordable and still takes the tap, so the purchase
    // has to compare the crystals again.
    Tap("CoinsShopButton2/Button");
    EXPECT_EQ(Save().crystals, price - 1);
    EXPECT_EQ(Save().coins, 0);

    Save().crystals = price;
    Fire<UpdateShopCoinsButtonsSignal>();
    Tap("CoinsShopButton2/Button");
    EXPECT_EQ(StoredSave().coins, 603);
    EXPECT_EQ(StoredSave().crystals, 0);
    EXPECT_EQ(StoredSave().totalCrystalsUsedCount, price);
    WaitForMenu();
    EXPECT_FALSE(Player().CanTap("CoinsShopButton0/Button"));
}

TEST_F(Shop, TwoWatchedAdsPayCrystalsAndStartTheCooldown) {
    Start([](SaveData& save) { save.crystals = 0; });
    Tap("TabShop");
    WatchAd();
    Wait(1.1);
    // The first ad moves the progress and pays nothing. The second pays the 15 crystals, and the
    // watched count returns to 0 for the next round.
    EXPECT_THAT(Player().Text(AdButton), EndsWith("1/2"));
    EXPECT_EQ(Save().crystals, 0);

    WatchAd();
    EXPECT_EQ(Player().Text(AdButton), "11h59m");
    EXPECT_EQ(StoredSave().crystals, 15);
    EXPECT_EQ(StoredSave().shopCrystalsRewardWatchedTimes, 0);
    WaitForMenu();
    EXPECT_FALSE(Player().CanTap(AdButton));
    EXPECT_TRUE(Player().CanTap("CoinsShopButton0/Button"));
}

TEST_F(Shop, OnlyTheLatestCountdownRunsAndItEndsInAnOffer) {
    Start();
    const auto leave = [&](int seconds) {
        // Places the last reward so that `seconds` of the twelve hours remain. With 3601 the label
        // reads 01h00m, and 1.5 s later 59m59s.
        Save().lastShopCrystalsRewardTime = Game().dateTimeService.GetTimeStamp() - Day / 2 + seconds;
        Fire<UpdateShopCrystalsRewardButtonStatusSignal>();
    };
    Tap("TabShop");
    leave(3601);
    EXPECT_EQ(Player().Text(AdButton), "01h00m");
    Wait(1.5);
    EXPECT_EQ(Player().Text(AdButton), "59m59s");

    // The countdown begun above still has almost an hour to go. If it kept running beside the new
    // one, it would write its own time over the label.
    leave(3);
    Wait(0.75);
    EXPECT_EQ(Player().Text(AdButton), "00m02s");
    Wait(3.5);
    EXPECT_TRUE(Player().CanTap(AdButton));
}

TEST_F(Shop, TheCooldownLastsTwelveHoursAtMostWhateverTheClockSays) {
    // Granted at 23:30, and the clock set back to 00:30 of the same date.
    const std::int64_t granted = options.clock + Day / 2 - 1800;
    options.clock -= Day / 2 - 1800;
    Start([granted](SaveData& save) { save.lastShopCrystalsRewardTime = granted; });
    Tap("TabShop");
    // The stamp lies 23 hours ahead of the clock, which taken as it stands would mean a wait of 35
    // hours. The stored stamp must also be pulled back to the present, or the next check would
    // meet the same problem.
    EXPECT_EQ(Player().Text(AdButton), "11h59m");
    EXPECT_LE(StoredSave().lastShopCrystalsRewardTime, Game().dateTimeService.GetTimeStamp());

    Player().GetDevice().Advance(Day / 2);
    Fire<UpdateShopCrystalsRewardButtonStatusSignal>();
    EXPECT_TRUE(Player().CanTap(AdButton));
}

TEST_F(Shop, TheGameStandsStillUnderAnAdAndClosingItEarlyEarnsNothing) {
    Start();
    Tap("TabShop");
    Tap(AdButton);
    bool gameRan = false;
    // Declared after gameRan, so it is destroyed first and its callback never outlives the flag it
    // writes to.
    const Subscription ticks = Game().runtime.Ticked.Subscribe([&] { gameRan = true; });
    Wait(4.5);
    EXPECT_FALSE(gameRan);
    EXPECT_FALSE(Player().CanTap("CollectButton"));

    Tap("CloseButton");
    Wait(0.1);
    EXPECT_TRUE(gameRan);
    EXPECT_EQ(Save().rewardedWatchedCount, 0);
    EXPECT_TRUE(Game().adsService.IsRewardedAdReady());

    Game().adsService.ShowMediationDebugger();
    EXPECT_EQ(Player().Text("Ads shown/ValueLabel"), "1");
    Tap("CloseButton");
    EXPECT_FALSE(Player().GetEngine().IsSuspended());
}

} // namespace
