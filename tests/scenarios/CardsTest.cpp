/*
 * Plays the cards page as a player would, buying, equipping, upgrading and swiping, and checks
 * both what the screen shows and what was saved. Each test begins with Open, directly or through
 * ChooseTheFirstCardBoughtAt, because the game has to run before the signal can show the page.
 * After that Save() reaches the save of the running game, which a test may change behind the
 * page's back, while StoredSave() answers what has been written. Levels are saved counting from
 * zero and shown counting from one.
 */
#include "game/core/SaveRecords.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "tests/scenarios/Scenario.h"

#include <gmock/gmock.h>

namespace {

class Cards : public Scenario {
protected:
    void Open(const SaveEdit& edit = {}) {
        Start(edit);
        ShowPage();
    }

    // Also called alone, to come back to the page from the shop. The wait lets the page settle
    // before it is tapped or measured.
    void ShowPage() {
        Fire<OpenCardsScreenSignal>();
        Wait(0.5);
    }

    // Reads the written save, so comparing the slots also proves that the change was stored.
    std::vector<CardType> StoredSlots() {
        std::vector<CardType> cards;
        for (const CardSlotSaveData& slot : StoredSave().cardSlotsData)
            cards.push_back(slot.cardType);
        return cards;
    }

    /// With crystals to spare.
    void ChooseTheFirstCardBoughtAt(int storedLevel) {
        // The level counts from zero: 8 is shown as Level 9, and 10, shown as Level 11, is the
        // top.
        Open([storedLevel](SaveData& save) {
            save.crystals = 1000;
            save.cardsData[0].isPurchased = true;
            save.cardsData[0].level = storedLevel;
        });
        Tap("Card0/CardChoseButton");
    }

    /// Drags the collection by a share of its width, and lets it settle.
    void Swipe(float share) {
        const Rect pages = Player().Find("CardsSubScreen/Pages").shown;
        // The finger starts near the edge it moves away from, so a long drag stays on the pages: a
        // share of -0.75 goes from 0.85 of the width to 0.10.
        const Vec2 from = pages.At({share < 0 ? 0.85f : 0.15f, 0.25f});
        Player().Drag(from, from + Vec2{share * pages.Size().x, 0});
        Wait(0.5);
    }
};

TEST_F(Cards, ACardIsBoughtEquippedAndUpgradedThroughItsSlot) {
    Open([](SaveData& save) { save.crystals = 25; });
    Tap("Card0/PurchaseButton");
    EXPECT_EQ(Player().Text("BeforeUpgradeProfitLabel"), "+3%");
    EXPECT_EQ(Player().Text("AfterUpgradeProfitLabel"), "+6%");
    Tap("Card0/EquipButton");
    Tap("CardSlot0/SlotButton");
    Tap("UpgradeButton");

    EXPECT_EQ(Player().Text("CurrentLevelLabel"), "Level 2");
    // The label's Level 2 is level 1 in the save and in the event. Of 25 crystals 5 are left, so
    // the purchase and the upgrade cost 20 together.
    EXPECT_EQ(StoredSave().cardsData[0].level, 1);
    EXPECT_EQ(StoredSave().crystals, 5);
    EXPECT_EQ(StoredSave().totalCrystalsUsedCount, 20);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"card_purchased: id: 0", "card_upgraded: id: 0, lvl: 1"}));

    Tap("CardSlot0/UnEquipButton");
    EXPECT_EQ(StoredSlots()[0], CardType::None);
    EXPECT_TRUE(Player().IsVisible("JustMessageLabel"));
    // Emptying a slot does not unchoose it: its outline stays while the message shows.
    EXPECT_TRUE(Player().IsVisible("CardSlot0/ChosenOutlineImage"));
}

/// The base repair's value brings its own sign, which is written once, and as the language writes it, as is its
/// decimal mark.
TEST_F(Cards, TheEffectPairWritesThePercentSignAsTheLanguageDoes) {
    Open([](SaveData& save) {
        save.cardsData[1].isPurchased = true;
        save.cardsData[4].isPurchased = true;
    });
    // French puts a no-break space before the sign and German does not, though both write a
    // decimal comma. Card4 has the fractional value that brings the decimal mark into play.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"English", "Card1", "+3%", "+6%"},
        {"English", "Card4", "+0.5%", "+1%"},
        {"French", "Card1", "+3\u00A0%", "+6\u00A0%"},
        {"French", "Card4", "+0,5\u00A0%", "+1\u00A0%"},
        {"German", "Card4", "+0,5%", "+1%"}};
    for (const auto& [language, card, before, after] : cases) {
        Game().localization.SetLanguage(language);
        // The page is already open when the language changes, so the change is announced before
        // the pair is read.
        Fire<LocalizationChangedSignal>();
        Tap(std::string(card) + "/CardChoseButton");
        EXPECT_EQ(Player().Text("BeforeUpgradeProfitLabel"), before) << language << " " << card;
        EXPECT_EQ(Player().Text("AfterUpgradeProfitLabel"), after) << language << " " << card;
    }
}

TEST_F(Cards, OnTheShortestScreenThePicturesAreLargeAndClearOfTheBadges) {
    // Launch options have to be set before Open, which starts the game with them.
    options.launch.size = {750, 1000};
    Open([](SaveData& save) {
        // Card1 is the HP card. Equipped, and with crystals for an upgrade, it is a card that both
        // badges apply to.
        save.crystals = 1000;
        save.cardsData[1].isPurchased = true;
        save.cardSlotsData[0].cardType = CardType::HP;
    });
    const Rect room = Player().Find("Card1/CardIconImage").shown;
    const float side = std::min(room.Size().x, room.Size().y);
    // The picture is taken as the largest square centred in the icon's room, so the shorter side
    // decides its size.
    const Rect picture = Rect::Around(room.Center(), Vec2{side});
    EXPECT_GE(side, 80);
    for (const char* badge : {"Card1/EquippedAlertImage", "Card1/CanUpgradeAlertImage"})
        EXPECT_TRUE(picture.Intersection(Player().Find(badge).shown).IsEmpty()) << badge;
}

TEST_F(Cards, EquippingFillsTheFirstEmptySlotAndThenReplacesTheLast) {
    using enum CardType;
    options.launch.size = {750, 1000};
    Open([](SaveData& save) {
        // Exactly the price of the third slot, read from the content, so that buying it leaves
        // zero whatever the price is.
        save.crystals = Content::Load(ASSETS_DIR).cards.cardSlotsData[2].purchaseCost;
        for (CardSaveData& card : save.cardsData)
            card.isPurchased = true;
    });
    const Rect pages = Player().Find("CardsSubScreen/Pages").shown;
    // The first and the last card of the first page must lie strictly inside it, so that no row is
    // cut off on this short screen.
    EXPECT_GT(Player().Find("Card0").shown.min.y, pages.min.y);
    EXPECT_LT(Player().Find("Card5").shown.max.y, pages.max.y);

    Tap("CardSlot2/SlotButton");
    EXPECT_EQ(StoredSave().crystals, 0);
    Tap("Card0/EquipButton");
    Tap("Card1/EquipButton");
    // The second slot was never bought, so it is passed over and stays None: Card1 goes to the
    // third. With both bought slots full, Card2 then replaces the HP card there, which can be
    // equipped again.
    EXPECT_THAT(StoredSlots(), testing::ElementsAre(Damage, None, HP));
    Tap("Card2/EquipButton");
    EXPECT_THAT(StoredSlots(), testing::ElementsAre(Damage, None, MovementSpeed));
    EXPECT_TRUE(Player().CanTap("Card1/EquipButton"));
}

TEST_F(Cards, TheTopLevelIsNeverPaidForOrPassed) {
    ChooseTheFirstCardBoughtAt(9);
    // Raised behind the page's back, so the upgrade button is still there from level 9. The tap
    // must check the level itself, and neither raise it nor take crystals.
    Save().cardsData[0].level = 10;
    Tap("UpgradeButton");
    EXPECT_EQ(Save().cardsData[0].level, 10);
    EXPECT_EQ(Save().crystals, 1000);

    // Choosing another card and coming back makes the page show the level that was set behind it.
    Tap("Card1/CardChoseButton");
    Tap("Card0/CardChoseButton");
    EXPECT_EQ(Player().Text("MaxLevelLabel"), "Level 11");
    EXPECT_FALSE(Player().IsVisible("UpgradeButton"));
}

/// The last upgrade is paid for like any other, so it too must show a new number, beside the MAX plaque.
TEST_F(Cards, EachUpgradeShowsTheNextNumberUpToTheTop) {
    ChooseTheFirstCardBoughtAt(8);
    EXPECT_EQ(Player().Text("CurrentLevelLabel"), "Level 9");
    Tap("UpgradeButton");
    EXPECT_EQ(Player().Text("CurrentLevelLabel"), "Level 10");
    Tap("UpgradeButton");
    EXPECT_EQ(Player().Text("MaxLevelLabel"), "Level 11");
    EXPECT_TRUE(Player().IsVisible("MaxLevelContainer/Plaque"));
    EXPECT_EQ(StoredSave().cardsData[0].level, 10);
}

TEST_F(Cards, ShortCrystalsLeadToTheShopOnceItIsOpen) {
    Open([](SaveData& save) { save.crystals = 9; });
    // A reference into the running save, so each assignment below opens or closes the shop for the
    // game at once.
    bool& isShopOpen =
        FindRecord(Save().bottomMainButtonsData, &BottomMainButtonsSaveData::mainButtonType, MainButtonType::Shop)
            ->isOpened;
    isShopOpen = false;
    Tap("Card1/CardChoseButton");
    Tap("Card0/PurchaseButton");
    EXPECT_TRUE(Player().IsVisible("CardsSubScreen"));

    isShopOpen = true;
    // Buying a slot with too few crystals leads to the shop just as buying a card does, and spends
    // nothing.
    Tap("CardSlot1/SlotButton");
    EXPECT_TRUE(Player().IsVisible("ShopSubscreen"));
    EXPECT_EQ(Save().crystals, 9);

    // Coming back from the shop, the page has forgotten the slot that was chosen.
    ShowPage();
    EXPECT_FALSE(Player().IsVisible("ChosenOutlineImage"));
    EXPECT_TRUE(Player().IsVisible("JustMessageLabel"));
}

TEST_F(Cards, ThePagesSnapAndNeverRestHalfWay) {
    Open();
    const Vec2 firstPlace = Player().Find("Card0").shown.min;
    // A page is at rest when its first card stands where Card0 stood at the start, to within one
    // unit.
    const auto restsOn = [&](std::string_view card) {
        return glm::distance(Player().Find(card).shown.min, firstPlace) < 1;
    };

    // Less than a third of the width is too short to turn the page, so it springs back.
    Swipe(-0.3f);
    EXPECT_TRUE(restsOn("Card0"));
    EXPECT_FALSE(Player().IsVisible("CardsSubScreen/BackButton"));
    Swipe(-0.75f);
    Swipe(-0.75f);
    EXPECT_TRUE(restsOn("Card6"));
    EXPECT_FALSE(Player().IsVisible("CardsSubScreen/NextButton"));
    EXPECT_FALSE(Player().CanTap("FakeCard_3/CardChoseButton"));

    Tap("CardsSubScreen/BackButton");
    // The page is left straight after the back tap, and must still be at rest on its first page
    // when it is shown again.
    Fire<OpenShopSignal>();
    ShowPage();
    EXPECT_TRUE(restsOn("Card0"));
}

} // namespace
