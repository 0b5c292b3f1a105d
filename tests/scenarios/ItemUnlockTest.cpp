/*
 * Checks what the announcement of a new card or skill sets off when it is closed by either button.
 * Announce fills the screen as the game would, and listeners on the signal bus write down which
 * signals came and in what order. The first card, id 0, is the special case that brings a hint and
 * can lead on to the shop.
 */
#include "game/content/HintIds.h"
#include "game/signals/HintSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "tests/scenarios/Scenario.h"

namespace {

class ItemUnlock : public Scenario {
protected:
    void Announce(bool isSkill, int itemId) {
        Game()
            .uiService.ShowScreen<ItemUnlockScreen>(ScreenType::ItemUnlockScreen, false)
            .SetData("art/ui/icons/star.svg", "Title", "Text", isSkill, itemId);
    }
};

TEST_F(ItemUnlock, OnlyShowingTheFirstCardPointsOnToTheShop) {
    const struct {
        bool isSkill;
        int itemId;
        std::string button;
        std::string signals;
        bool shouldOpenShop;
    } cases[] = {{false, 3, "ShowButton", "cards ", false},
                 {true, 0, "ShowButton", "skills ", false},
                 {false, 0, "CancelButton", "hint ", false},
                 {false, 0, "ShowButton", "hint unhint cards ", true}};
    for (const auto& [isSkill, itemId, button, signals, shouldOpenShop] : cases) {
        Start();
        // Declared before the listeners that write to it, so it outlives them in each round.
        std::string fired;
        SignalBus& bus = Game().signalBus;
        Subscriptions listeners;
        listeners += bus.Subscribe<ShowHintSignal>([&] { fired += "hint "; });
        listeners += bus.Subscribe<HideHintSignal>(
            [&](const HideHintSignal& hide) { fired += hide.HintId == HintIds::FirstCardShowButton ? "unhint " : ""; });
        listeners += bus.Subscribe<OpenCardsScreenSignal>([&] { fired += "cards "; });
        listeners += bus.Subscribe<OpenSkillScreenSignal>([&] { fired += "skills "; });

        Announce(isSkill, itemId);
        Tap("ItemUnlockScreen/" + button);
        EXPECT_FALSE(IsShown(ScreenType::ItemUnlockScreen));
        EXPECT_EQ(fired, signals);
        // Read from the stored save: the wish to open the shop has to be written by the time the
        // screen is gone.
        EXPECT_EQ(StoredSave().shouldOpenShop, shouldOpenShop) << signals;
    }
}

TEST_F(ItemUnlock, TheFirstSkillOpensItsTab) {
    StartNew();
    Announce(true, 1);
    EXPECT_FALSE(Game().sharedData.IsBottomSubButtonOpened(MainMenuSubScreenType::Skills));
    // Skill 1 left the tab closed; only the first skill, id 0, opens it.
    Announce(true, 0);
    EXPECT_TRUE(Game().sharedData.IsBottomSubButtonOpened(MainMenuSubScreenType::Skills));
}

} // namespace
