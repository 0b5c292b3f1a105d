/*
 * Drives the game by taps and waits and checks what the menu and the battle show: the spawn cards
 * and their pointing hand, the coin counter, the rewarded offers, the popups, the result and the
 * speed boost. Most of the fighting is skipped. The tests fire the battle's signals themselves, or
 * set the level's food and coins, and then look at the visible nodes and the save. Where progress
 * must outlast the running game, they read StoredSave as well or restart the game.
 */
#include "game/battle/level/LevelViewController.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/battle/BattleSubScreen.h"
#include "tests/scenarios/Scenario.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

class BattleInterface : public Scenario {
protected:
    static constexpr const char* InvitingHand = "Invitation/PointingHand";

    // Looked up anew on each call, so that no test holds on to the controller of an earlier battle
    // or of a game since restarted.
    LevelViewController& Level() { return *Game().sharedData.LevelController; }
    /// Whether one hand shows, with its fingertip on that control.
    bool HandPointsAt(std::string_view name) {
        // Two hands at once count as a failure, just as none does.
        const std::vector<VisibleNode> hands = Player().FindAll(InvitingHand);
        return hands.size() == 1 && Player().Find(name).rect.Contains(hands[0].rect.Center());
    }
    MainMenuScreen& Menu() { return Game().uiService.MainMenu(); }
};

TEST_F(BattleInterface, PlayStartsOneBattleAndHandsTheMenuOver) {
    // playedTimes counts the battles before this one, so 4 makes the next one "Battle 5".
    Start([](SaveData& save) { save.playedTimes = 4; });
    int starts = 0;
    const Subscription counting = Game().signalBus.Subscribe<StartGameSignal>([&] { ++starts; });
    Tap("PlayButton");
    // Raises the click on the button itself, without asking whether it can be tapped. A second
    // click during the hand-over must not start a second battle.
    Menu().BattlePage().PlayButton().Clicked();
    EXPECT_EQ(starts, 1);

    Wait(3.5);
    EXPECT_EQ(Player().Text("FightLabel"), "Battle 5");
    EXPECT_TRUE(Player().IsVisible("SpawnButton0"));
    EXPECT_FALSE(Player().IsVisible("TabBattle"));
    EXPECT_FALSE(Player().IsVisible("PlayButton"));

    // Leaving in the middle of the splash leaves none of it behind.
    QuitBattle();
    for (const char* name : {"FightLabel", "SpawnButton0", "CoinsCollected", "RewardedMeatButton"})
        EXPECT_FALSE(Player().IsVisible(name)) << name;
    StartBattle();
    EXPECT_EQ(starts, 2);
}

TEST_F(BattleInterface, OnTheFirstStartPlayTakesATapAsSoonAsItHasGrownWhole) {
    StartNew();
    int starts = 0;
    const Subscription counting = Game().signalBus.Subscribe<StartGameSignal>([&] { ++starts; });
    const Node& button = Menu().BattlePage().PlayButton().GetNode();
    // Watches the button's own scale and taps the moment it is whole. A fixed wait would hide a
    // button that grows first and takes taps only later.
    ASSERT_TRUE(Player().WaitUntil([&] { return button.Scale().x >= 1; }));
    Player().Tap("PlayButton");
    EXPECT_EQ(starts, 1);
}

TEST_F(BattleInterface, AHandPointsAtAnAffordableUnitInTheFirstBattleOnly) {
    StartNew();
    StartBattle();
    // Stops the food from growing by itself, so that the amounts set below are the only ones the
    // cards see.
    Level().StopGainResource();
    Level().OnResourceFillChanged(0, 0);
    EXPECT_FALSE(Player().IsVisible(InvitingHand));
    Level().OnResourceFillChanged(0, 99);
    EXPECT_TRUE(HandPointsAt("SpawnButton0"));
    EXPECT_TRUE(Player().CanTap("SpawnButton0"));

    QuitBattle();
    StartBattle();
    Level().OnResourceFillChanged(0, 99);
    EXPECT_FALSE(Player().IsVisible(InvitingHand));
}

TEST_F(BattleInterface, TheHandLeavesTheCardsOnceABaseFalls) {
    StartNew();
    StartBattle();
    Level().OnResourceFillChanged(0, 99);
    ASSERT_TRUE(HandPointsAt("SpawnButton0"));

    Fire(BaseDestroySignal{.IsPlayerBase = true});
    Wait(1);
    ASSERT_TRUE(IsShown(ScreenType::WinScreen));
    EXPECT_FALSE(Player().IsVisible(InvitingHand));
    EXPECT_FALSE(Player().IsVisible("Invitation/Outline"));
}

TEST_F(BattleInterface, OneHandPointsAtTheFirstOfTheAffordableUnitsOverEveryCard) {
    // The cards are filled from the units owned, so unit 0 is on the first card and unit 2 on the
    // second.
    StartNew([](SaveData& save) { save.timeLinesData[0].openedCharacters = {0, 2}; });
    StartBattle();
    const Character& heavy = Game().content.characters.GetCharacterData(2, 0);
    Level().StopGainResource();
    // The heavy unit's cost pays for either card, so both units are affordable and the hand has to
    // choose the first.
    Level().OnResourceFillChanged(0, heavy.spawnCost);
    ASSERT_TRUE(HandPointsAt("SpawnButton0"));

    // The panel is drawn in the order of its nodes, and the hand reaches over the next card.
    const VisibleNode hand = Player().Find(std::string(InvitingHand) + "/Bob/Hand");
    const std::vector<VisibleNode> drawn = VisibleNodes(Player().GetEngine());
    // The hand's place in the drawing order splits the nodes into those painted before it and
    // those painted over it.
    const auto handAt = std::ranges::find(drawn, hand.node, &VisibleNode::node);
    const Node& nextCard = *Player().Find("SpawnButton1").node;
    const auto covers = [&](const VisibleNode& part) {
        return part.node->IsWithin(nextCard) && !part.rect.Intersection(hand.rect).IsEmpty();
    };
    // Some part of the next card must lie beneath the hand, or the check after this one would
    // prove nothing. No overlapping part of that card may be drawn later, as it would cover the
    // hand.
    EXPECT_TRUE(std::any_of(drawn.begin(), handAt, covers));
    EXPECT_FALSE(std::any_of(handAt, drawn.end(), covers));
}

TEST_F(BattleInterface, SpawnButtonsFollowTheFoodAndTheUnitsOwned) {
    Start();
    StartBattle();
    EXPECT_FALSE(Player().IsVisible("SpawnButton1"));
    QuitBattle();
    TimeLine().openedCharacters = {0, 2};
    StartBattle();

    const Character& heavy = Game().content.characters.GetCharacterData(2, 0);
    Level().StopGainResource();
    // One short of the cost leaves the second card shut while the first is open. At exactly the
    // cost it opens as well.
    Level().OnResourceFillChanged(0, heavy.spawnCost - 1);
    EXPECT_TRUE(Player().CanTap("SpawnButton0"));
    EXPECT_FALSE(Player().CanTap("SpawnButton1"));
    Level().OnResourceFillChanged(0, heavy.spawnCost);
    EXPECT_EQ(Player().Text("ResourceGainButton"), std::to_string(heavy.spawnCost));

    int askedFor = -1;
    const Subscription listening = Game().signalBus.Subscribe<SpawnCharacterSignal>(
        [&](const SpawnCharacterSignal& signal) { askedFor = signal.CharacterData.id; });
    Tap("SpawnButton1");
    // The signal has to carry the id of the unit on the card, not the card's place in the row.
    EXPECT_EQ(askedFor, heavy.id);
}

TEST_F(BattleInterface, TheCoinCounterWaitsForTheCoinAndNeverGoesDown) {
    Start();
    StartBattle();
    // The totals arrive out of order: 12 after a second, 9 a little later, and then 5 with no
    // delay. The counter stays at 0 until the first coin lands, and neither smaller total may pull
    // it back from 12.
    Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = 12, .Delay = 1});
    Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = 9, .Delay = 1.2f});
    EXPECT_THAT(Player().Text("CoinsCollected"), EndsWith(" 0"));
    Wait(1.5);
    Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = 5});
    EXPECT_THAT(Player().Text("CoinsCollected"), EndsWith(" 12"));
}

TEST_F(BattleInterface, FoodIsOfferedFromTheThirdBattleAndReturnsLaterAfterEachAd) {
    // One battle played makes the next one the second, still without the offer, and the one after
    // it the third.
    Start([](SaveData& save) { save.playedTimes = 1; });
    StartBattle();
    EXPECT_FALSE(Player().IsVisible("RewardedMeatButton"));
    QuitBattle();
    StartBattle();
    // The offer returns 7 seconds after the first ad and 9 after the second. Each time is checked
    // from both sides: for 7 seconds the button is still gone at 6.7 and back at 7.3.
    for (const double seconds : {7, 9}) {
        Tap("RewardedMeatButton");
        Tap("CollectButton");
        Wait(seconds - 0.3);
        EXPECT_FALSE(Player().IsVisible("RewardedMeatButton"));
        Wait(0.6);
        EXPECT_TRUE(Player().IsVisible("RewardedMeatButton"));
    }
}

TEST_F(BattleInterface, PlayAndTheSidePanelsWaitForTheLastPopup) {
    for (const bool isCompleted : {false, true}) {
        Start();
        Save().isGameCompleted = isCompleted;
        Menu().BattlePage().Show();
        // Two popups open and one closes, so one is still up. A plain flag cleared by the first
        // closing would bring Play back too early.
        Fire(ScreenOpenedSignal{ScreenType::RateUsScreen});
        Fire(ScreenOpenedSignal{ScreenType::DailyReward});
        Fire(ScreenClosedSignal{ScreenType::RateUsScreen});
        Wait(2);
        EXPECT_FALSE(Player().IsVisible("PlayButton"));
        EXPECT_FALSE(Player().IsVisible("LeftSidePanel"));

        Fire(ScreenClosedSignal{ScreenType::DailyReward});
        Wait(2);
        EXPECT_TRUE(Player().IsVisible("LeftSidePanel"));
        // A completed game offers the reset button in the place of Play, so exactly one of the two
        // can be tapped.
        EXPECT_EQ(Player().CanTap("PlayButton"), !isCompleted);
        EXPECT_EQ(Player().CanTap("EndGameResetButton"), isCompleted);
    }
}

TEST_F(BattleInterface, PlayWorksAfterAPopupCutItsPopInShortAndThePageWasReopened) {
    Start();
    Menu().ShowPlayButtonWithAnimation();
    // The popup opens right after the pop-in has begun and cuts it short. The page is then left
    // and reopened before the popup closes, and Play still has to end up whole enough for
    // StartBattle to tap it.
    Fire(ScreenOpenedSignal{ScreenType::ItemUnlockScreen});
    Tap("TabShop");
    Tap("TabBattle");
    Fire(ScreenClosedSignal{ScreenType::ItemUnlockScreen});
    StartBattle();
}

TEST_F(BattleInterface, TheGiftShowsOnlyInTheMenuOnceTheDailyRewardIsAvailable) {
    Start();
    Wait(1);
    EXPECT_FALSE(Player().IsVisible("RightSidePanel"));

    // A second start with more sessions in the save, which makes the daily reward available. The
    // gift must still stay hidden during the battle.
    Start([](SaveData& save) { save.sessionsCount = 20; });
    StartBattle();
    EXPECT_FALSE(Player().IsVisible("RightSidePanel"));
    QuitBattle();
    Wait(1);
    Tap("DailyRewardWidget/OpenButton");
    EXPECT_TRUE(IsShown(ScreenType::DailyReward));
}

TEST_F(BattleInterface, TheRainOfADefeatStopsWithTheResult) {
    Start();
    StartBattle();
    Fire(BaseDestroySignal{.IsPlayerBase = true});
    Tap("WinScreen/CloseButton");
    Wait(8);
    // The limit leaves room for the menu's own animations, while a rain that went on after the
    // result would keep more tweens alive.
    EXPECT_LT(Game().runtime.tweener.ActiveCount(), 20);
}

TEST_F(BattleInterface, TheResultBanksTwiceWhatItShowsOnce) {
    Start([](SaveData& save) { save.cardSlotsData[0].cardType = CardType::WinCoinsMultiplier; });
    for (const bool isWin : {false, true}) {
        const int before = Save().coins;
        StartBattle();
        // With the card, 100 coins become 103. The result shows 103 and a bonus of 3, and the save
        // grows by twice 103, which is 206.
        Level().AmountCoinsCollectedBattle = 100;
        // The base that falls belongs to the loser, so a win destroys the enemy's.
        Fire(BaseDestroySignal{.IsPlayerBase = !isWin});
        Wait(1);
        EXPECT_EQ(Player().Text("WinScreen/Ribbon"), isWin ? "Victory!" : "Defeat");
        EXPECT_THAT(Player().Text("AmountCollectText"), HasSubstr(">103 "));
        EXPECT_EQ(Player().Text("CardMultiplierBonusText"), "+3");
        Tap("WinScreen/CloseButton");
        // Closing works once. A second tap while the coins are on their way must not bank them
        // again.
        EXPECT_FALSE(Player().CanTap("WinScreen/CloseButton"));
        Wait(8);
        EXPECT_EQ(StoredSave().coins, before + 206);
    }
}

TEST_F(BattleInterface, TheResultsCoinsAreBankedOnceHoweverTheGameEnds) {
    // How far the result gets before the game ends: still open, closed with all its animations
    // done, or left 0.2 seconds after the tap on the close button.
    enum class Close { Not, AndWait, ThenLeaveDuringTheWipe };
    struct Case {
        Close close;
        bool killed;
    };
    for (const auto& [close, killed] : {Case{Close::Not, false},
                                        {Close::Not, true},
                                        {Close::AndWait, false},
                                        {Close::ThenLeaveDuringTheWipe, false},
                                        {Close::ThenLeaveDuringTheWipe, true}}) {
        SCOPED_TRACE(fmt::format("closed {}, killed {}", static_cast<int>(close), killed));
        // 1000 coins and twice the 100 collected make 1200 in each case. A lost reward would leave
        // 1000, and one banked again after the restart would give 1400.
        Start([](SaveData& save) { save.coins = 1000; });
        StartBattle();
        Level().AmountCoinsCollectedBattle = 100;
        Fire(BaseDestroySignal{.IsPlayerBase = false});
        Wait(1);
        if (close != Close::Not) {
            Tap("WinScreen/CloseButton");
            Wait(close == Close::AndWait ? 8 : 0.2);
        }
        if (close != Close::AndWait) {
            if (killed)
                Player().KillAndRestart();
            else
                Player().Restart();
            WaitForMenu();
            Wait(3);
        }
        EXPECT_EQ(Save().coins, 1200);
        EXPECT_EQ(StoredSave().coins, 1200);
        // The amount on display has to catch up with the banked one, even if the game ended before
        // the coins had flown.
        EXPECT_EQ(Game().sharedData.DisplayedCoins(), 1200);
    }
}

TEST_F(BattleInterface, TheResultShowsTheCardBonusOnlyWhenItAddsCoins) {
    Start([](SaveData& save) { save.cardSlotsData[0].cardType = CardType::WinCoinsMultiplier; });
    // At the same card, 100 coins gain 3, but a single coin gains less than a whole one, so its
    // bonus is hidden. The empty text marks that case.
    for (const auto& [collected, bonus] : {std::pair{100, "+3"}, {1, ""}}) {
        StartBattle();
        Level().AmountCoinsCollectedBattle = collected;
        Fire(BaseDestroySignal{.IsPlayerBase = false});
        Wait(1);
        const bool hasBonus = *bonus != 0;
        EXPECT_EQ(Player().IsVisible("CardMultiplierBonusContainer"), hasBonus) << collected;
        if (hasBonus) {
            EXPECT_EQ(Player().Text("CardMultiplierBonusText"), bonus);
        }
        QuitBattle();
    }
}

// Adds the steps to take a boost and to read its effect on the game's speed.
class SpeedBoost : public BattleInterface {
protected:
    // What the boost adds to the time scale: 0.5 while it runs and 0 once it is over.
    float ExtraSpeed() { return Game().sharedData.SpeedBoostTimeScale(); }

    // Starts the game afresh with four battles played, since the fifth is the first to offer the
    // boost, and leaves it in that battle with the boost running.
    void TakeBoost() {
        Start([](SaveData& save) { save.playedTimes = 4; });
        StartBattle();
        Tap("ActivateButton");
        Tap("CollectButton");
        Wait(0.1);
    }
};

TEST_F(SpeedBoost, TheOfferKeepsClearOfTheSettingsButton) {
    Start([](SaveData& save) { save.playedTimes = 4; });
    StartBattle();
    // Takes the highest visible part of the offer, whichever node that is. Y grows downwards, so
    // the top is the smallest value and the search starts from the largest float.
    float offerTop = std::numeric_limits<float>::max();
    for (const VisibleNode& visible : VisibleNodes(Player().GetEngine()))
        if (visible.node->Path().find("/SpeedBoostWidget/") != std::string::npos)
            offerTop = std::min(offerTop, visible.shown.min.y);
    EXPECT_GE(offerTop - Player().Find("SettingsButton").shown.max.y, 16);
}

TEST_F(SpeedBoost, IsOfferedFromTheFifthBattleTwiceADay) {
    struct Case {
        int playedBefore, used;
        std::int64_t lastUse;
        bool isOffered;
        int usedAfter;
        /// The day's boosts taken at a stamp that a clock set back has brought back.
        std::int64_t latestUse = 0;
    };
    // The clock starts on 5 January, so a month and a year ago were on the 5th too.
    const auto daysAgo = [this](int days) { return options.clock - days * Day; };
    // Two boosts today use up the offer, while two from yesterday are forgotten and the count
    // returns to 0. The uses 31 and 365 days ago would pass for today if only the day of the month
    // were compared. In the last two cases the clock was set back: a latest use today closes the
    // offer although the last use says yesterday, but one two days ahead does not.
    for (const Case& c : {Case{3, 0, daysAgo(0), false, 0},
                          {4, 1, daysAgo(0), true, 1},
                          {4, 2, daysAgo(0), false, 2},
                          {4, 2, daysAgo(1), true, 0},
                          {4, 1, daysAgo(1), true, 0},
                          {4, 2, daysAgo(31), true, 0},
                          {4, 2, daysAgo(365), true, 0},
                          {4, 2, 0, true, 0},
                          {4, 1, daysAgo(1), false, 2, daysAgo(0)},
                          {4, 0, daysAgo(1), true, 0, daysAgo(-2)}}) {
        SCOPED_TRACE(fmt::format("{} battles, {} boosts at {}", c.playedBefore, c.used, c.lastUse));
        Start([&](SaveData& save) {
            save.playedTimes = c.playedBefore;
            save.speedBoostTimeUsedTodayTimes = c.used;
            save.lastSpeedBoostUsedTime = c.lastUse;
            save.latestSpeedBoostUsedTime = c.latestUse;
        });
        EXPECT_FALSE(Player().IsVisible("ActivateButton"));
        StartBattle();
        EXPECT_EQ(Player().CanTap("ActivateButton"), c.isOffered);
        EXPECT_EQ(Save().speedBoostTimeUsedTodayTimes, c.usedAfter);
    }
}

TEST_F(SpeedBoost, RunsOnThroughTheMenuUntilItsTimeIsUp) {
    TakeBoost();
    EXPECT_EQ(Player().Text("SpeedBoostWidget"), "05m00s");
    EXPECT_EQ(StoredSave().speedBoostTimeUsedTodayTimes, 1);
    QuitBattle();
    EXPECT_EQ(ExtraSpeed(), 0.5f);
    // Matches 04m50s to 04m59s, because quitting the battle takes some seconds of the boost.
    EXPECT_THAT(Player().Text("SpeedBoostWidget"), HasSubstr("04m5"));

    StartBattle();
    // The boost lasts 300 seconds in all, so this passes its end however much has run already. The
    // wait after it gives the game time to notice.
    Player().GetDevice().Advance(300);
    Wait(1.1);
    EXPECT_EQ(ExtraSpeed(), 0);
    EXPECT_TRUE(Player().CanTap("ActivateButton"));
}

TEST_F(SpeedBoost, LastsFiveMinutesAtMostWhenTheClockIsSetBack) {
    TakeBoost();
    // An hour back puts the boost's end 65 minutes away. The rest has to be cut to five minutes,
    // so that 300 seconds later it is over.
    Player().GetDevice().Advance(-3600);
    Wait(1.1);
    EXPECT_THAT(Player().Text("SpeedBoostWidget"), testing::AnyOf("05m00s", "04m59s"));
    Player().GetDevice().Advance(300);
    Wait(1.1);
    EXPECT_EQ(ExtraSpeed(), 0);
}

TEST_F(SpeedBoost, EndsBehindTheLoadingScreenAndOnAReset) {
    for (const bool isReset : {false, true}) {
        TakeBoost();
        if (isReset) {
            Fire<ResetProgressSignal>();
        } else {
            Fire<QuitBattleSignal>();
            // The time runs out while the battle is being left, so the boost has to end behind the
            // loading screen. On a reset no such time passes, and the reset itself has to end it.
            Player().GetDevice().Advance(300);
        }
        Wait(2);
        EXPECT_EQ(ExtraSpeed(), 0);
        EXPECT_FALSE(Player().IsVisible("SpeedBoostWidget"));
    }
}

} // namespace
