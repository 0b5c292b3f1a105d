/*
 * Follows a skill through its life: bought with crystals, equipped, used once in battle, then
 * blocked until time, crystals, coins or ads free it. Which way out is offered depends on the use
 * count, so the tests pick a count to reach the way they need: 3 for time or crystals, 4 for
 * coins, 14 for ads. Block tests write the state straight into the live save and then open the
 * page.
 */
#include "game/signals/FlowSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/kit/Texts.h"
#include "tests/scenarios/Scenario.h"

using testing::Contains;

namespace {

class Skills : public Scenario {
protected:
    /// On a stage that has reached the first two skills.
    void StartWith(const SaveEdit& edit) {
        // The stage is set before the edit runs, so an edit can still change it.
        Start([&](SaveData& save) {
            SetStage(save, 3);
            edit(save);
        });
    }

    void StartEquipped() {
        StartWith([](SaveData& save) {
            save.skillsData[1].isPurchased = true;
            save.equippedSkillId = 1;
        });
    }

    /// Opens the page with the first skill blocked by that use, `secondsAgo`.
    void OpenBlocked(std::uint32_t use, std::int64_t secondsAgo = 0) {
        StartWith([&](SaveData& save) { save.coins = save.crystals = 100'000; });
        // Replaces the whole entry, so fields not named here, such as the count of viewed ads,
        // fall back to their defaults. It happens after the start because the stamp needs the
        // running game's clock, and before the tap so that the page opens on it. A negative
        // `secondsAgo` stamps the block in the future.
        First() = {.isBlocked = true,
                   .isPurchased = true,
                   .skillUsedCount = use,
                   .blockTime = Game().dateTimeService.GetTimeStamp() - secondsAgo};
        Tap("SkillUseButton");
    }

    const Skill& Catalogue(int id) { return Game().content.skills.skills[id]; }
    SkillsData& First() { return Save().skillsData[0]; }
};

TEST_F(Skills, TheButtonIsHiddenOnTheFirstStage) {
    // The skill is owned and equipped, which leaves the stage as the reason for the hidden button.
    Start([](SaveData& save) {
        save.skillsData[0].isPurchased = true;
        save.equippedSkillId = 0;
    });
    Wait(1);
    EXPECT_FALSE(Player().IsVisible("SkillUseButton"));
}

TEST_F(Skills, OneIsBoughtEquippedAndUsedOnce) {
    StartWith([](SaveData& save) { save.openedNewSkillAlertImageShouldBeShown = true; });
    const auto price = static_cast<int>(Catalogue(1).purchaseCost);
    // Exactly the price, so the purchase leaves 0 and the other skill can no longer be bought.
    Save().crystals = price;
    Tap("SkillUseButton");
    EXPECT_FALSE(StoredSave().openedNewSkillAlertImageShouldBeShown);
    EXPECT_EQ(Player().Text("SkillContainer3/LockedContainer"), "Opens in epoch 5");

    Tap("SkillContainer1/PurchaseButton");
    EXPECT_EQ(StoredSave().crystals, 0);
    EXPECT_EQ(Save().totalCrystalsUsedCount, price);
    EXPECT_FALSE(Player().CanTap("SkillContainer0/PurchaseButton"));
    EXPECT_THAT(TakeEvents(), Contains("skill_purchased: Skill id: 1, Skill name Big Bomb"));

    Tap("SkillContainer1/ChoseButton");
    EXPECT_EQ(StoredSave().equippedSkillId, 1);
    EXPECT_EQ(Player().Text("ChosenSkillNameLabel"), "Big Bomb");
    EXPECT_FALSE(Player().IsVisible("SkillContainer1/ChoseButton"));

    Tap("TabBattle");
    StartBattle();
    Tap("SkillUseButton");
    // Asks for the same use a second time. It must be ignored: the count stays 1 and the event
    // comes once.
    Fire(UseSkillSignal{Catalogue(1)});
    EXPECT_FALSE(Player().IsVisible("SkillUseButton"));
    const SaveData stored = StoredSave();
    // An id of -1 means that no skill is equipped. Using one clears the slot, so it has to be
    // chosen again after its block is lifted.
    EXPECT_EQ(stored.equippedSkillId, -1);
    EXPECT_TRUE(stored.skillsData[1].isBlocked);
    EXPECT_EQ(stored.skillsData[1].skillUsedCount, 1u);
    EXPECT_EQ(stored.skillsData[1].blockTime, Game().dateTimeService.GetTimeStamp());
    EXPECT_THAT(TakeEvents(), Contains("skill_used: Skill id: 1, Skill name: Big Bomb, Skill used count: 1").Times(1));
}

TEST_F(Skills, AUsedSkillIsGoneEvenIfTheBattleEndsDuringItsAnimation) {
    StartEquipped();
    StartBattle();
    Tap("SkillUseButton");
    // Fired right after the tap, with no wait, so the battle ends while the use is still playing
    // out. The next battle shows whether the skill was spent.
    Fire<RestartGameSignal>();
    WaitForMenu();
    StartBattle();
    EXPECT_FALSE(Player().IsVisible("SkillUseButton"));
}

TEST_F(Skills, ACheatCostsNothingAndAUseWithoutAViewNeither) {
    StartEquipped();
    // Sent from the menu, where no battle is there to show the skill, so it must not be spent.
    Fire(UseSkillSignal{Catalogue(1)});
    StartBattle();
    Game().skillsController.CheatSkillUse(SkillType::Smoke);
    Wait(5);
    EXPECT_FALSE(Player().IsVisible("SkillUseButton"));

    Fire<RestartGameSignal>();
    WaitForMenu();
    EXPECT_TRUE(Game().skillsController.IsSkillChosen());
    EXPECT_EQ(Save().equippedSkillId, 1);
    EXPECT_FALSE(Save().skillsData[1].isBlocked || Save().skillsData[2].isBlocked);
}

TEST_F(Skills, ReachingAnUnseenSkillRaisesTheBadge) {
    StartEquipped();
    Fire<CheckSkillsUnlockSignal>();
    EXPECT_FALSE(Save().openedNewSkillAlertImageShouldBeShown);
    // The veteran save counts the reached skills as seen, so the first signal changed nothing.
    // Clearing one flag makes that skill unseen, and the same signal now raises the badge.
    Save().skillsData[1].isNewItemScreenShowed = false;
    Fire<CheckSkillsUnlockSignal>();
    EXPECT_TRUE(StoredSave().openedNewSkillAlertImageShouldBeShown);
}

TEST_F(Skills, CoinsLiftTheBlockOfTheFourthUse) {
    OpenBlocked(4);
    const int price = Game().sharedData.GetSkillUnlockCostByCoins(Catalogue(0), 1);
    // One coin short must leave the block in place; the exact price lifts it and leaves 0 coins.
    Save().coins = price - 1;
    Tap("UnblockButton");
    EXPECT_TRUE(First().isBlocked);

    Save().coins = price;
    Tap("UnblockButton");
    EXPECT_EQ(StoredSave().coins, 0);
    EXPECT_TRUE(Player().CanTap("SkillContainer0/ChoseButton"));
}

TEST_F(Skills, AdsLiftABlockOnceEnoughAreWatched) {
    // Past the end of the table, whose last entry is 2.
    OpenBlocked(14);
    // One ad is watched per round. After the second the block is gone and the count is back at 0,
    // ready for a later block.
    for (const char* progress : {"0/2", "1/2"}) {
        EXPECT_EQ(Player().Text("UnblockButton"), WithEmoji(Emoji::Video, progress));
        Tap("UnblockButton");
        Tap("CollectButton");
        Wait(0.5);
    }
    EXPECT_FALSE(StoredSave().skillsData[0].isBlocked);
    EXPECT_EQ(First().rewardedViewedCount, 0u);
}

TEST_F(Skills, ATimeBlockCountsDownAndLiftsItself) {
    // The waits fit a lock of 180 s. Of the 70 s left, about 64 remain after 5.5 s, with a
    // second's slack for the time the taps take. Another 62 s leaves some 2 s, so the skill is
    // still blocked, and 3 s more lifts it.
    OpenBlocked(3, 110);
    Wait(5.5);
    EXPECT_THAT(Player().Text("TimerLabel"), testing::AnyOf("01m04s", "01m03s"));
    Wait(62);
    EXPECT_TRUE(First().isBlocked);
    Wait(3);
    EXPECT_FALSE(StoredSave().skillsData[0].isBlocked);
}

TEST_F(Skills, ATimeBlockRunsOutWhileThePlayerIsAway) {
    // The lock ran out long before the page opened, so the block must be lifted without any
    // further wait.
    OpenBlocked(3, 1000);
    EXPECT_FALSE(StoredSave().skillsData[0].isBlocked);
}

TEST_F(Skills, ATimeBlockStampedAheadOfTheClockLastsNoLongerThanItsLock) {
    // Used at 23:55, and the clock set back to 00:30 of the same date.
    OpenBlocked(3, -(23 * 3600 + 25 * 60));
    const auto lock = static_cast<int>(Catalogue(0).skillLockedByTimeData.lockTime[0]);
    // One second less than the full lock, as a moment has already passed by the time the label is
    // read.
    EXPECT_EQ(Player().Text("TimerLabel"), MinutesAndSeconds(Game().localization, lock - 1));
    Wait(lock + 1);
    EXPECT_FALSE(StoredSave().skillsData[0].isBlocked);
}

TEST_F(Skills, CrystalsSkipATimeBlock) {
    OpenBlocked(3);
    Tap("UnblockButton");
    // The price is looked up by stage, and StartWith put the player on stage 3.
    EXPECT_EQ(StoredSave().crystals, 100'000 - Catalogue(0).skillLockedByTimeData.unlockCostPerStage[3]);
    EXPECT_FALSE(First().isBlocked);
    EXPECT_FALSE(Player().IsVisible("TimerLabel"));
}

} // namespace
