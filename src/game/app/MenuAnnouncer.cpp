/*
 * Runs a chain of announcements as tasks each time `Start` is called. `Announce` lands the
 * buffered coins first, then shows the timeline popups, opens tabs, and announces cards and
 * skills; only if none of those cards or skills came up does it go on to the daily reward or the
 * tutorial. `CheckHintsToShow` runs beside it with the same delay. What has been opened or seen is
 * kept in the save data, which is how a later run knows what to leave out.
 */
#include "game/app/MenuAnnouncer.h"

#include "game/app/ResourceGrants.h"
#include "game/app/SceneInstaller.h"
#include "game/battle/level/LevelViewController.h"
#include "game/content/HintIds.h"
#include "game/signals/HintSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "game/ui/main_menu/tabs/MainButton.h"

namespace {

using Page = MainMenuSubScreenType;

/// The card that the first quest earns, and that opens the cards page.
constexpr int FirstCardId = 0;
/// Real seconds before a hint or a lesson: from the load, or from the landing of the last coin if there are coins.
constexpr float DelayAfterLoad = 1.4f;
// Shorter, because the flight of the coins has already taken up time.
constexpr float DelayAfterCoins = 0.2f;
// Both counts are compared for equality, so each hint is due after exactly that many battles and
// not later.
constexpr int BattlesBeforeUnitsHint = 2;
constexpr int BattlesBeforeEvolutionHint = 3;

} // namespace

MenuAnnouncer::MenuAnnouncer(SceneInstaller& game, ResourceGrants& grants)
    : _game(game), _sharedData(game.sharedData), _grants(grants), _tasks(game.runtime.scheduler) {}

void MenuAnnouncer::Start() {
    // A restart drops an announcement that is still waiting, so two of them never run side by
    // side.
    _tasks.Restart(Announce());
}

Task MenuAnnouncer::Announce() {
    float delay = DelayAfterLoad;
    if (_sharedData.BufferedCoinsBonus > 0) {
        // The call starts the flight and returns its length, so the rest waits until the last coin
        // has landed.
        co_await RealSeconds(_grants.GiveBufferedCoins());
        _game.signalBus.Fire<UpdateAlertImagesSignal>();
        delay = DelayAfterCoins;
    }

    // The new timeline's popup checks the tutorial itself when it is closed.
    const bool holdsTutorialBack = _sharedData.SaveData.needShowTimeLineInfoPopup;
    const bool showedPopup = ShowTimeLinePopups();
    // Started without waiting for it: the hint counts down its delay while the steps below go on.
    _tasks.Start(CheckHintsToShow(delay));
    CheckTabsToUnlock();

    const bool earnedFirstCard =
        _sharedData.SaveData.isFirstQuestCompleted && !_sharedData.SaveData.cardsData[FirstCardId].isOpened;
    if (earnedFirstCard) {
        const CardsData& firstCard = *_game.content.cards.GetCardDataByIntId(FirstCardId);
        // Marks the card as opened before `AnnounceReachedCards` runs, which therefore passes over
        // it and does not show it twice.
        OpenCard(firstCard);
        co_await RealSeconds(delay);
        ShowCard(firstCard);
    }
    // Called ahead of the condition below, where an earlier true answer would cut it short and
    // leave the reached cards unopened.
    const bool reachedCards = AnnounceReachedCards();
    if (AnnounceNewSkill() || earnedFirstCard || reachedCards)
        co_return;

    // The reward gives way to any timeline popup, and the tutorial gives way to the reward. After
    // a popup the tutorial is still checked, unless that popup was the new timeline's.
    if (!showedPopup && _game.dailyRewardService.CanClaim())
        _game.uiService.ShowScreen(ScreenType::DailyReward, false);
    else if (!holdsTutorialBack)
        _game.tutorialService.CheckTutorial(delay);
}

// The conditions are independent, so one load can ask for up to three screens, in this order. The
// answer is worked out from the same flags and not from what is on the screen.
bool MenuAnnouncer::ShowTimeLinePopups() {
    const SaveData& save = _sharedData.SaveData;
    const bool announcesEnd = save.isGameCompleted && !save.isGameCompleteStepsDone;
    if (save.isCurrentTimeLineCompleted) {
        _game.uiService.ShowScreen(ScreenType::SwitchToNextTimeLine, false);
        _sharedData.LevelController->View().SetDestroyedEnemyBaseDestroyedView();
    }
    if (save.needShowTimeLineInfoPopup)
        _game.uiService.ShowScreen(ScreenType::NewTimeLineInfo, false);
    if (announcesEnd)
        _game.uiService.ShowScreen(ScreenType::GameComplete, false);
    return save.isCurrentTimeLineCompleted || save.needShowTimeLineInfoPopup || announcesEnd;
}

bool MenuAnnouncer::AnnounceReachedCards() {
    bool announced = false;
    for (const CardsData& card : _game.content.cards.cardsData) {
        // A card opens on the stage it names: with `openStageId` 4 it is passed over at global
        // stage 3 and announced at 4. Several cards can come due in one pass, and each gets its
        // own screen.
        if (_sharedData.SaveData.cardsData[card.intId].isOpened || card.openStageId > _sharedData.EnemyGlobalStageId())
            continue;
        OpenCard(card);
        ShowCard(card);
        announced = true;
    }
    return announced;
}

// Saves at once, so an opened card is not announced again by the next load. The first card also
// opens the page that the cards are on.
void MenuAnnouncer::OpenCard(const CardsData& card) {
    if (card.intId == FirstCardId) {
        _sharedData.OpenBottomSubButtonWithType(Page::Cards);
        _game.signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
    }
    _sharedData.SaveData.cardsData[card.intId].isOpened = true;
    _game.saveLoadService.SaveData();
}

void MenuAnnouncer::ShowCard(const CardsData& card) {
    _game.uiService.ShowScreen<ItemUnlockScreen>(ScreenType::ItemUnlockScreen, false)
        .SetData(card.iconLink, _game.localization.Localize(card.titleLocalizationKey),
                 _sharedData.GetCardDescription(card.cardType), false, card.intId);
    _game.log.Info("Open card with type = {}", ToString(card.cardType));
}

// Of several new skills only the latest is shown, but all count as seen.
bool MenuAnnouncer::AnnounceNewSkill() {
    const Skill* latest = nullptr;
    for (const Skill& skill : _game.content.skills.skills) {
        bool& seen = _sharedData.SaveData.skillsData[skill.id].isNewItemScreenShowed;
        // The order of the two tests matters: a skill that is still locked ends the condition
        // before `exchange`, so it is not marked as seen and can be announced once it opens.
        if (!_sharedData.IsSkillOpened(skill) || std::exchange(seen, true))
            continue;
        // On a tie the later one in the catalogue wins: of new skills with stages 2, 5 and 5, the
        // third is shown.
        if (!latest || skill.openStageId >= latest->openStageId)
            latest = &skill;
    }
    if (!latest)
        return false;

    if (!_sharedData.IsBottomSubButtonOpened(Page::Skills)) {
        _sharedData.OpenBottomSubButtonWithType(Page::Skills);
        _game.signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
    }
    // Stores the seen marks of all the new skills together with the tab. The early return above
    // needs no save, as no mark has changed by then.
    _game.saveLoadService.SaveData();
    const std::string title = _game.localization.Localize(latest->localizationKey);
    _game.uiService.ShowScreen<ItemUnlockScreen>(ScreenType::ItemUnlockScreen, false)
        .SetData(latest->uiSpriteLink, title, _game.localization.Localize(latest->descriptionLocalizationKey), true,
                 latest->id);
    _game.log.Info("Open skill = {}", title);
    return true;
}

void MenuAnnouncer::CheckTabsToUnlock() {
    const int timeLine = _sharedData.SaveData.currentTimeLineId;
    const int stage = _sharedData.CurrentTimeLineSaveData().playerStageId;
    _game.log.Info("CheckTabsToUnlock timeline id = {} stage id = {}", timeLine, stage);
    // Both ids count from 0. On timeline 0, stage 0 opens nothing, stage 1 opens the first tabs
    // and pages, and stage 2 adds the skills. From timeline 1 on everything here is open, even at
    // stage 0.
    if (timeLine > 0 || stage > 0) {
        for (const auto tab : {MainButtonType::BaseUpgrades, MainButtonType::Shop, MainButtonType::Upgrades})
            _sharedData.OpenBottomMainButtonWithType(tab);
        for (const Page page : {Page::Upgrades, Page::Evolution, Page::BaseUpgrade, Page::Cards})
            _sharedData.OpenBottomSubButtonWithType(page);
    }
    if (timeLine > 0 || stage > 1)
        _sharedData.OpenBottomSubButtonWithType(Page::Skills);
    if (timeLine > 0)
        _sharedData.OpenBottomMainButtonWithType(MainButtonType::Timeline);
    _game.signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
    _game.saveLoadService.SaveData();
}

Task MenuAnnouncer::CheckHintsToShow(float delay) {
    // Taken and cleared before the waits, so the request for the shop is used up by the first
    // check that reads it.
    const bool pointsAtShop = std::exchange(_sharedData.SaveData.shouldOpenShop, false);
    co_await RealSeconds(delay);
    // `Announce` may open the daily reward during the delay, and the hint must not point at a tab
    // behind that screen.
    co_await WaitUntil([this] { return !_game.uiService.IsScreenShowing(ScreenType::DailyReward); });

    if (pointsAtShop) {
        _sharedData.OpenBottomMainButtonWithType(MainButtonType::Shop);
        ShowTabHint(MainButtonType::Shop, HintIds::ShopTab);
    }

    // A player who cannot afford the lesson on buying a unit yet is shown what to save up for.
    const SaveData& save = _sharedData.SaveData;
    if (save.tutorialStep != StepOf(TutorialType::BuyCharacter))
        co_return;
    // The two cases exclude each other, since `playedTimes` cannot be 2 and 3 at once. Each also
    // needs its tab or page to be still closed, so a player who has it already gets no hint.
    const bool showsUnits = save.playedTimes == BattlesBeforeUnitsHint && !_sharedData.CanBuyCharacter() &&
                            !_sharedData.IsBottomButtonOpened(MainButtonType::Upgrades);
    const bool showsEvolution = save.playedTimes == BattlesBeforeEvolutionHint && !_sharedData.CanEvaluate() &&
                                !_sharedData.IsBottomSubButtonOpened(Page::Evolution);
    if (!showsUnits && !showsEvolution)
        co_return;
    _sharedData.OpenBottomMainButtonWithType(MainButtonType::Upgrades);
    _sharedData.OpenBottomSubButtonWithType(Page::Upgrades);
    if (showsEvolution)
        _sharedData.OpenBottomSubButtonWithType(Page::Evolution);
    ShowTabHint(MainButtonType::Upgrades, showsEvolution ? HintIds::UpgradesTabForEvolution : HintIds::UpgradesTab);
}

// Callers open the tab first, so that this save includes it. The buttons are told of their new
// status before the hint is tied to the node of one of them.
void MenuAnnouncer::ShowTabHint(MainButtonType tab, int hintId) {
    _game.saveLoadService.SaveData();
    _game.signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
    _game.signalBus.Fire(ShowHintSignal{hintId, _game.uiService.GetBottomMainButtonByType(tab).GetNode()});
}
