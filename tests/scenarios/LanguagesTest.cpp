// Reads every screen in every language. With SCREEN_PICTURES set to a folder, it also leaves pictures there of
// the two longest, German and Russian.

#include "game/battle/level/LevelViewController.h"
#include "game/content/LanguageType.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tests/scenarios/Proofreader.h"
#include "tests/scenarios/Scenario.h"

using testing::IsEmpty;
using Page = MainMenuSubScreenType;

namespace {

constexpr int TimeLines = 4;
// Global stages run on across the timelines, so the last one is Stages - 1 and timeline n begins
// at n * StagesPerTimeLine.
constexpr int Stages = TimeLines * SharedData::StagesPerTimeLine;
/// Written "888M", as wide as an amount gets.
constexpr int Huge = 888'000'000;

class Languages : public Scenario {
protected:
    // Waits for the change of page to finish and makes sure that it took place. Pages are refused
    // during a battle, for example, and the wrong one would then be read under this name.
    void Open(Page page) {
        Game().uiService.MainMenu().ShowSubScreen(page);
        Wait(0.6);
        ASSERT_EQ(Game().uiService.MainMenu().ActivePageType(), page);
    }
};

/// The parameter is the height of the window.
class EveryLanguage : public Languages, public testing::WithParamInterface<int> {
protected:
    // Has to be set before a test starts the game, because the size is one of the launch options.
    EveryLanguage() { options.launch.size = {750, GetParam()}; }

    // Amounts at their widest show whether texts still fit next to them. The edit comes after
    // SetStage, so it can rely on the current timeline and replace the amounts.
    void StartRich(int globalStage, const SaveEdit& edit = {}) {
        Start([&](SaveData& save) {
            SetStage(save, globalStage);
            save.coins = save.crystals = Huge;
            if (edit)
                edit(save);
        });
        // Lets whatever opens at the start settle before anything is read.
        Wait(2);
    }

    /// Goes through the languages without letting a frame pass, so a text that is slow to follow is found too.
    /// `refill` is for a screen that is handed its texts.
    void Read(const std::string& scene, const std::function<void()>& refill = {}) {
        for (const LanguageType language : EnumValues<LanguageType>()) {
            Game().localization.SetLanguage(ToString(language));
            Fire<LocalizationChangedSignal>();
            // Comes after the change of language, so that the texts it fetches are already in the
            // new one.
            if (refill)
                refill();
            // Faults are added up without stopping, so one run lists them for all languages.
            for (const std::string& fault : Proofread(Player()))
                ADD_FAILURE() << scene << ", " << ToString(language) << ": " << fault;
            const char* folder = std::getenv("SCREEN_PICTURES");
            // The height is part of the name, because each test runs once for every height and
            // would otherwise write over its own pictures: "German-1334-Battle-gifts.png", for
            // example.
            if (folder && (language == LanguageType::German || language == LanguageType::Russian))
                Player().Shot(fmt::format("{}/{}-{}-{}.png", folder, ToString(language), GetParam(), scene));
        }
    }

    void ReadPage(Page page, const std::string& state) {
        Open(page);
        Read(fmt::format("{}-{}", ToString(page), state));
    }

    // Leaves the popup hidden again, so several can be read one after another. If it does not
    // open, the ASSERT ends this call and the test goes on with the next.
    void ReadPopup(ScreenType type, const std::string& state = "open") {
        Fire(ShowScreenSignal{type});
        Wait(2);
        ASSERT_TRUE(IsShown(type));
        Read(fmt::format("{}-{}", ToString(type), state));
        Game().uiService.HideScreen(type, true);
    }

    // The list is longer than the window, so it is read in three parts, with two drags of 240
    // upwards between them. The check at the end proves that the last skill came into view; should
    // the list grow, the drags may no longer be enough.
    void ReadSkillsToTheEnd(const std::string& state) {
        ReadPage(Page::Skills, state);
        for (int scroll = 1; scroll <= 2; ++scroll) {
            Player().Drag({375, 680}, {375, 440});
            Wait(1);
            Read(fmt::format("Skills-{}-scrolled{}", state, scroll));
        }
        EXPECT_TRUE(Player().IsVisible("SkillContainer8/NameLabel"));
    }

    void TapAndRead(const std::string& control, const std::string& scene) {
        Tap(control);
        Wait(1);
        Read(scene);
    }
};

// Every TEST_P below runs three times, at an ordinary, a low and a tall window of the same width.
INSTANTIATE_TEST_SUITE_P(Height, EveryLanguage, testing::Values(1334, 1000, 1624), testing::PrintToStringParamName());

TEST_P(EveryLanguage, FitsEveryStageAndUnit) {
    for (int stage = 0; stage < Stages; ++stage) {
        StartRich(stage, [](SaveData& save) {
            // SetStage has already run, so this is the timeline of the stage being read and not
            // always the first.
            LevelTimeLineSaveData& timeLine = save.timeLinesData[save.currentTimeLineId];
            timeLine.openedCharacters = {0, 1, 2};
            timeLine.stageBaseLevel = timeLine.gainResourceUpgradeLevel = 40;
        });
        const std::string state = fmt::format("stage{:02}", stage);
        Read("Battle-" + state);
        for (const Page page : {Page::Upgrades, Page::Evolution, Page::BaseUpgrade, Page::Shop})
            ReadPage(page, state);
    }
}

TEST_P(EveryLanguage, FitsTheEmptyPagesOfANewPlayer) {
    // Not StartRich: here the pages are to be seen without riches and without a single opened
    // card.
    Start([](SaveData& save) {
        for (CardSaveData& card : save.cardsData)
            card.isOpened = false;
    });
    for (const Page page : {Page::Upgrades, Page::Evolution, Page::BaseUpgrade, Page::Cards})
        ReadPage(page, "new");
    ReadSkillsToTheEnd("new");
}

TEST_P(EveryLanguage, FitsTheTimelinesAndTheirStories) {
    for (int id = 0; id < TimeLines; ++id) {
        StartRich(id * SharedData::StagesPerTimeLine);
        ReadPopup(ScreenType::NewTimeLineInfo, std::to_string(id));
        ReadPopup(ScreenType::SwitchToNextTimeLine, std::to_string(id));
        ReadPage(Page::Timeline, std::to_string(id));
    }
    // The last round of the loop has left the Timeline page open, and this button belongs to it.
    TapAndRead("NextButton", "Timeline-last");
    ReadPopup(ScreenType::GameComplete);

    StartRich(Stages - 1, [](SaveData& save) { save.isGameCompleted = true; });
    // A completed game opens this screen by itself at the start. It has to be closed before the
    // menu can be used.
    Tap("GameComplete/NextButton");
    Wait(1);
    Open(Page::Battle);
    Player().WaitFor("EndGameResetButton");
    Read("Battle-completed");
}

TEST_P(EveryLanguage, FitsTheSkills) {
    StartRich(Stages - 1);
    ReadSkillsToTheEnd("for-sale");
    for (const Skill& skill : Game().content.skills.skills) {
        // The save is changed directly, which an open page would not notice. Leaving for the
        // battle page and coming back fills the skills page anew.
        Open(Page::Battle);
        Save().skillsData[skill.id].isPurchased = true;
        // Purchases add up from round to round, while only one skill at a time is equipped.
        Save().equippedSkillId = skill.id;
        ReadPage(Page::Skills, fmt::format("equipped{}", skill.id));
    }

    // The number of uses decides what it takes to recharge a skill.
    Open(Page::Battle);
    Save().equippedSkillId = -1;
    for (SkillsData& skill : Save().skillsData) {
        skill.isBlocked = true;
        // Skill 0 has been used once, skill 1 twice and so on, so the list shows a different
        // recharge for each. The block begins now, which leaves the whole waiting time to be
        // shown.
        skill.skillUsedCount = skill.id + 1;
        skill.blockTime = Game().dateTimeService.GetTimeStamp();
    }
    ReadSkillsToTheEnd("recharging");
}

TEST_P(EveryLanguage, FitsTheCards) {
    StartRich(Stages - 1);
    ReadPage(Page::Cards, "none-chosen");
    for (const CardsData& card : Game().content.cards.cardsData) {
        const std::string name = fmt::format("Card{}", card.intId);
        // A card that cannot be tapped is on a further page of cards, so the list is turned on by
        // one.
        if (!Player().CanTap(name + "/CardChoseButton"))
            Tap("CardsSubScreen/NextButton");
        // One below the top, so that a single tap on the upgrade button later shows the card at
        // its highest level.
        Save().cardsData[card.intId].level = card.maxLevel - 1;
        TapAndRead(name + "/CardChoseButton", name + "-for-sale");
        TapAndRead(name + "/PurchaseButton", name + "-owned");
        Tap(name + "/EquipButton");
        TapAndRead("UpgradeButton", name + "-top-level");
        // Empties the slot, so that the next card finds its place in the same one.
        Tap("CardSlot0/UnEquipButton");
    }
}

TEST_P(EveryLanguage, FitsEveryNewSkillAndCard) {
    Start();
    auto& popup = Game().uiService.ShowScreen<ItemUnlockScreen>(ScreenType::ItemUnlockScreen, true);
    Wait(2);
    const Localization& texts = Game().localization;
    for (const Skill& skill : Game().content.skills.skills)
        Read(fmt::format("NewSkill-{}", skill.id), [&] {
            popup.SetData(skill.uiSpriteLink, texts.Localize(skill.localizationKey),
                          texts.Localize(skill.descriptionLocalizationKey), true, skill.id);
        });
    for (const CardsData& card : Game().content.cards.cardsData)
        Read(fmt::format("NewCard-{}", card.intId), [&] {
            popup.SetData(card.iconLink, texts.Localize(card.titleLocalizationKey),
                          Game().sharedData.GetCardDescription(card.cardType), false, card.intId);
        });
}

TEST_P(EveryLanguage, FitsEveryQuest) {
    StartRich(0, [&](SaveData& save) {
        // Enough battles, a chosen quest and a fresh pick time together bring up the quest widget
        // at the start.
        save.stageTry = SharedData::BattlesBeforeFirstQuest;
        save.currentQuestId = 0;
        save.lastQuestPickedTime = options.clock;
    });
    Player().WaitFor("QuestWidgetView");
    for (const LevelStage& stage : Game().content.timeLines.timeLines[0].stages)
        for (const QuestData& quest : stage.dailyQuests) {
            // One widget is filled with quest after quest, each a step short of its goal: a target
            // of 10 shows 9.
            Game().uiService.MainMenu().QuestWidget().Init(quest, std::ssize(stage.dailyQuests), quest.targetCount - 1);
            Read(fmt::format("Quest-{}-{}", quest.stageId, quest.id));
        }
}

TEST_P(EveryLanguage, FitsTheDailyGifts) {
    for (const int streak : {0, 1, 3, 5, 6, 7}) {
        StartRich(0, [&](SaveData& save) {
            save.sessionsCount = 5;
            save.dailyRewardClaimedDaysInRow = streak;
            // Claimed exactly a day ago, so the next gift is due and its screen opens by itself.
            save.dailyRewardLastClaimTimeStamp = options.clock - Day;
        });
        Player().WaitFor("DailyReward");
        Read(fmt::format("DailyReward-due{}", streak));
        Tap("ClaimButton");
        // The gifts take their time to be handed out, and the widget is looked for only after
        // that.
        Wait(8);
        Player().WaitFor("DailyRewardWidget");
        Read("Battle-gifts");
        ReadPopup(ScreenType::DailyReward, fmt::format("claimed{}", streak));
    }
}

TEST_P(EveryLanguage, FitsTheSettingsAndTheQuestions) {
    using enum ScreenType;
    // Given before the start, so that the settings screen has links to show.
    UseSettings(R"({"socialLinks": {"website": "https://example.org", "community": "https://example.org/club"}})");
    StartRich(0);
    for (const ScreenType type : {Settings, ChoseLanguageScreen, ResetProgress, ExitGame, EndGameReset, RateUsScreen})
        ReadPopup(type);
}

TEST_P(EveryLanguage, FitsTheAdAndTheShopsOffer) {
    StartRich(0);
    Open(Page::Shop);
    // Two ads use up the offer, after which the shop shows how long it takes until the next.
    for (int ad = 0; ad < 2; ++ad) {
        TapAndRead("RewardedWatchShopButton/Button", "Ad-running");
        Wait(5);
        Read("Ad-finished");
        Tap("CollectButton");
        Read("Shop-loading");
        Wait(4);
    }
    Read("Shop-hours-left");
    // Moves the last reward back by 12 hours less 10 minutes, 42600 s, so that the remaining time
    // is told in minutes instead of hours. The page is left and opened again to take this up.
    Save().lastShopCrystalsRewardTime -= Day / 2 - 600;
    Open(Page::Battle);
    ReadPage(Page::Shop, "minutes-left");
}

TEST_P(EveryLanguage, FitsTheBattleAndItsResults) {
    for (const bool isWin : {false, true}) {
        StartRich(Stages - 2, [&](SaveData& save) {
            save.playedTimes = 8887;
            // Step 5 is the lesson on using a skill, whose bubble is awaited below. It needs the
            // skill that is bought and equipped here.
            save.tutorialStep = 5;
            save.equippedSkillId = 0;
            save.skillsData[0].isPurchased = true;
            save.cardSlotsData[0].cardType = CardType::WinCoinsMultiplier;
            save.currentQuestId = 0;
            save.lastQuestPickedTime = options.clock;
        });
        StartBattle();
        Wait(1);
        Read("Fight-start");
        Player().WaitFor("BubbleTutorLabel");
        Wait(0.5);
        Read("Fight-lesson");
        Tap("SkillUseButton");
        Tap("ActivateButton");
        Tap("CollectButton");
        // Changes only what the battle screen is told; the results are worked out from the amount
        // in the level controller, which is set further down.
        Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = Huge});
        Wait(1);
        Read("Fight-boosted");
        ReadPopup(ScreenType::Settings, "in-battle");

        Game().sharedData.LevelController->AmountCoinsCollectedBattle = Huge;
        // The side whose base falls loses. Victory and defeat share WinScreen, so the wait below
        // serves both.
        Fire(BaseDestroySignal{.IsPlayerBase = !isWin});
        Player().WaitFor("WinScreen");
        Wait(2);
        Read(isWin ? "Result-victory" : "Result-defeat");
    }
}

TEST_F(Languages, ChoosingOneChangesEveryPageAtOnce) {
    Start([](SaveData& save) {
        SetStage(save, 3);
        save.equippedSkillId = 0;
        save.skillsData[0].isPurchased = true;
    });
    // Each round ends in Russian, so the next page is opened in a language other than the one the
    // game was started in, and then changed to English and back while it is open.
    for (const Page page : {Page::Shop, Page::Upgrades, Page::Evolution, Page::BaseUpgrade, Page::Skills, Page::Cards,
                            Page::Timeline, Page::Battle}) {
        SCOPED_TRACE(ToString(page));
        Open(page);
        EXPECT_THAT(Proofread(Player()), IsEmpty()) << "The page was built in another language";
        Tap("SettingsButton");
        Tap("LanguageButton");
        Wait(1);
        Tap("EnglishButton");
        // Read straight after the tap, with no wait in between: the choice has to show at once on
        // the very screen where it is made.
        EXPECT_EQ(Player().Text("ChoseLanguageScreen/Ribbon"), "Language");
        Tap("RussianButton");
        EXPECT_EQ(Player().Text("ChoseLanguageScreen/Ribbon"), "Язык");
        EXPECT_THAT(Proofread(Player()), IsEmpty());
        Tap("ChoseLanguageScreen/CloseButton");
        Tap("Settings/CloseButton");
        Wait(1);
    }
}

} // namespace
