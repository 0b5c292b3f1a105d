/*
 * Buys units, evolutions and base upgrades through the pages' buttons and checks the coins, the
 * stored save, the labels and the reported events. A test sets up its save in Start or writes to
 * the live one afterwards, taps its way to a page, and reads the result from StoredSave for what
 * was persisted or from Player for what is on screen. Prices are asked of the running game instead
 * of being written down, so they have to be read after Start and at the stage they are meant for.
 */
#include "game/core/NumberFormatter.h"
#include "game/signals/RefreshSignals.h"
#include "tests/scenarios/Scenario.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class UpgradePages : public Scenario {
protected:
    // The price is that of the current stage, so a value taken before an evolution does not hold
    // after it.
    int UnitPrice(int position) {
        return static_cast<int>(Game().sharedData.GetCharacterUnlockCostOnCurrentStageByOrder(position));
    }
    void OpenEvolution() {
        Tap("TabUpgrades");
        Tap("SubTabEvolution");
    }
    /// Switches to each language in turn and expects the label to read as given.
    void ExpectInEachLanguage(const char* label, std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [language, text] : cases) {
            // Setting the language is followed by the signal, so that texts already on screen are
            // written anew. The last language of the list stays set when the helper returns.
            Game().localization.SetLanguage(language);
            Fire<LocalizationChangedSignal>();
            EXPECT_EQ(Player().Text(label), text) << language;
        }
    }
};

TEST_F(UpgradePages, UnitsAreBoughtInAnyOrderDownToTheLastCoin) {
    Start();
    // Exactly the price of unit 2, so that one purchase takes the balance to 0 and the button of
    // unit 1, which could be tapped before, no longer can be.
    Save().coins = UnitPrice(2);
    Tap("TabUpgrades");
    EXPECT_TRUE(Player().CanTap("CharacterUpgradeContainer1/BuyButton"));

    Tap("CharacterUpgradeContainer2/BuyButton");
    EXPECT_EQ(StoredSave().coins, 0);
    EXPECT_EQ(Player().Text("CharacterUpgradeContainer2/CharNameContainer"), "Boar Rider");
    EXPECT_FALSE(Player().IsVisible("CharacterUpgradeContainer2/BuyButton"));
    EXPECT_FALSE(Player().CanTap("CharacterUpgradeContainer1/BuyButton"));
    EXPECT_THAT(TakeEvents(), Contains("purchase_character"));

    // The coins go straight into the save, past the page. Leaving the sub tab and coming back
    // shows the page again with the new balance before the tap.
    Save().coins = UnitPrice(1);
    Tap("SubTabEvolution");
    Tap("SubTabUpgrades");
    Tap("CharacterUpgradeContainer1/BuyButton");
    // Unit 2 was bought before unit 1, yet the stored list is in ascending order.
    EXPECT_THAT(StoredSave().timeLinesData[0].openedCharacters, ElementsAre(0, 1, 2));
}

TEST_F(UpgradePages, ThePageAsksForUnitsOnlyWhileOneIsLocked) {
    Start([](SaveData& save) {
        save.coins = 10'000;
        // Unit 1 is the gap: a later unit is owned, but one is still locked, so the hint has to
        // stay.
        save.timeLinesData[0].openedCharacters = {0, 2};
    });
    Tap("TabUpgrades");
    EXPECT_TRUE(Player().IsVisible("HintLabel"));
    EXPECT_FALSE(Player().IsVisible("AllOwnedLabel"));

    Tap("CharacterUpgradeContainer1/BuyButton");
    EXPECT_FALSE(Player().IsVisible("HintLabel"));
    EXPECT_EQ(Player().Text("AllOwnedLabel"), "Every unit of this epoch is in your army.");
    Tap("SubTabEvolution");
    Tap("SubTabUpgrades");
    EXPECT_FALSE(Player().IsVisible("HintLabel"));
}

TEST_F(UpgradePages, TwoFingersBuyAUnitOnce) {
    Start([](SaveData& save) { save.coins = 10'000; });
    Tap("TabUpgrades");
    Wait(1);
    const Vec2 button = Player().Find("CharacterUpgradeContainer1/BuyButton").shown.Center();
    // The order is finger 0 down, finger 1 down, finger 0 up, finger 1 up, so both fingers hold
    // the button before either lets go. Just one price may be taken and the unit may be listed
    // just once.
    for (const auto phase : {TouchInput::Phase::Down, TouchInput::Phase::Up})
        for (const int finger : {0, 1})
            Player().PostTouch(phase, finger, button);
    Wait(0.1);
    EXPECT_EQ(Save().coins, 10'000 - UnitPrice(1));
    EXPECT_THAT(TimeLine().openedCharacters, ElementsAre(0, 1));
}

TEST_F(UpgradePages, EvolvingSpendsEveryCoinAndStartsTheNextStageAfresh) {
    Start([](SaveData& save) {
        save.timeLinesData[0].openedCharacters = {0, 1, 2};
        save.timeLinesData[0].gainResourceUpgradeLevel = 3;
        save.timeLinesData[0].stageBaseLevel = 2;
    });
    const int price = Game().sharedData.EvolutionPriceOrCurrentStageEvolutionPrice();
    // One coin short of the price: the tap must leave the stage at 0.
    Save().coins = price - 1;
    OpenEvolution();
    Tap("EvaluateButton");
    EXPECT_EQ(Save().globalStage, 0);

    // A hundred times the price shows that the whole balance goes, not only the price: a plain
    // subtraction would leave 99 prices over.
    Save().coins = price * 100;
    Tap("EvaluateButton");
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.coins, 0);
    EXPECT_EQ(stored.globalStage, 1);
    EXPECT_EQ(stored.stageTry, -1);
    // Fields that are not named here compare with their defaults, so the food level of 3 and the
    // base level of 2 from the start must both be gone, and only the first unit is left.
    EXPECT_EQ(stored.timeLinesData[0],
              (LevelTimeLineSaveData{.isOpened = true, .playerStageId = 1, .openedCharacters = {0}}));
    EXPECT_EQ(Player().Text("CurStageContainer"), "River Kingdoms");
    EXPECT_THAT(TakeEvents(), Contains("evolution: Stage id: 1"));
}

TEST_F(UpgradePages, TheLastStageOfATimelineSellsNoEvolution) {
    // Timelines have six stages and the count starts at 0, so 11 is the sixth stage of the second
    // timeline.
    Start([](SaveData& save) { SetStage(save, 11); });
    OpenEvolution();
    EXPECT_FALSE(Player().IsVisible("EvaluateButton"));
    EXPECT_FALSE(Player().IsVisible("NextStageContainer"));
    EXPECT_TRUE(Player().IsVisible("LastStageLabel"));
    EXPECT_EQ(Player().Text("DifficultyLabel"), "Difficulty x 1.1");
}

TEST_F(UpgradePages, ALaterUnitOrAnEvolutionAsksForARatingOnceOnTheWayBack) {
    struct Case {
        const char* subTab;
        const char* purchase;
        // Whether the first return to the battle tab after the purchase brings up the rating
        // screen.
        bool asks;
    };
    for (const Case& c : {Case{"SubTabUpgrades", "CharacterUpgradeContainer1/BuyButton", false},
                          {"SubTabUpgrades", "CharacterUpgradeContainer2/BuyButton", true},
                          {"SubTabEvolution", "EvaluateButton", true}}) {
        SCOPED_TRACE(c.purchase);
        // Each case starts its own game, so a request made in one cannot use up the request of the
        // next.
        Start([](SaveData& save) {
            save.coins = 1'000'000;
            save.isRateUsCompleted = false;
        });
        // The detour to the shop comes first, because changing tabs alone must not bring up the
        // request; only the battle tab does.
        for (const char* control : {"TabUpgrades", c.subTab, c.purchase, "TabShop"})
            Tap(control);
        EXPECT_FALSE(IsShown(ScreenType::RateUsScreen));
        Tap("TabBattle");
        ASSERT_EQ(IsShown(ScreenType::RateUsScreen), c.asks);

        if (c.asks)
            Tap("RateUsScreen/CloseButton");
        // A second trip must stay quiet, also in the cases that have already asked.
        Tap("TabShop");
        Tap("TabBattle");
        EXPECT_FALSE(IsShown(ScreenType::RateUsScreen));
    }
}

TEST_F(UpgradePages, BaseUpgradesStopWithTheCoins) {
    Start([](SaveData& save) { SetStage(save, 8); });
    const SharedData& shared = Game().sharedData;
    // Enough for one upgrade of each kind. The first round spends it all, and the taps of the
    // second must change nothing and report nothing.
    Save().coins = shared.FoodGenerationUpgradeCost() + shared.BaseHealthUpgradeCost();
    Tap("TabBaseUpgrades");
    const std::string healthBefore = Player().Text("HealthUpgradeContainer/ProfitLabel");
    // Drops the events reported so far, since the check below accepts the two upgrades and nothing
    // else.
    TakeEvents();

    for (int round = 0; round < 2; ++round) {
        Tap("FoodUpgradeContainer/UpgradeButton");
        Tap("HealthUpgradeContainer/UpgradeButton");
    }
    EXPECT_EQ(StoredSave().coins, 0);
    // Stage 8 is the third of the second timeline. The food event counts within the timeline, 8 -
    // 6 = 2, while the base event gives the global stage, 8.
    EXPECT_THAT(TakeEvents(), ElementsAre("meat_production_upgrade: Stage: 2, Upgrade level: 1",
                                          "base_upgrade: Stage: 8, Upgrade level: 1"));
    EXPECT_NE(Player().Text("HealthUpgradeContainer/ProfitLabel"), healthBefore);
    // The cost is asked again after the purchase, so the button has to show the price of the next
    // level, not the one just paid.
    EXPECT_THAT(Player().Text("FoodUpgradeContainer/UpgradeButton"),
                EndsWith(NumberFormatter::FormatNumber(shared.FoodGenerationUpgradeCost())));
}

TEST_F(UpgradePages, TheFoodRateHasTheDecimalMarkOfTheLanguage) {
    Start();
    Tap("TabBaseUpgrades");
    // English comes last to show that the decimal point returns after the languages with a comma.
    ExpectInEachLanguage("FoodUpgradeContainer/ProfitLabel",
                         {{"German", "0,45/s"}, {"Russian", "0,45/с"}, {"English", "0.45/s"}});
}

TEST_F(UpgradePages, TheDifficultyHasTheDecimalMarkOfTheLanguage) {
    Start([](SaveData& save) { SetStage(save, 11); });
    OpenEvolution();
    ExpectInEachLanguage(
        "DifficultyLabel",
        {{"German", "Schwierigkeit x 1,1"}, {"French", "Difficulté x 1,1"}, {"English", "Difficulty x 1.1"}});
}

} // namespace
