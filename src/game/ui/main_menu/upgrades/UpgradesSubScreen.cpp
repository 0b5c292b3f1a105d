/*
 * Runs the page that sells units. Init rebuilds the cards through ReadyAhead and then attaches the
 * buy handlers, which ReadyAhead alone does not do. A purchase spends the coins, adds the card's
 * position to the opened units, and fires the currency signal, to which the page itself listens in
 * order to redraw its cards. Hiding the page removes them.
 */
#include "game/ui/main_menu/upgrades/UpgradesSubScreen.h"

#include "engine/widgets/Label.h"
#include "game/content/Character.h"
#include "game/content/TutorialDataSO.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/main_menu/upgrades/CharacterUpgradeContainer.h"

#include <algorithm>

namespace {

/// The tutorial buys this unit, which is too early to ask for a rating.
constexpr int TutorialUnitId = 1;

} // namespace

UpgradesSubScreen::UpgradesSubScreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    BuildLayout();
}

void UpgradesSubScreen::Init() {
    ReadyAhead();
    for (CharacterUpgradeContainer* card : _characterUpgradeContainers) {
        // The card pointer is captured by value, so each button acts on its own card and not on
        // the loop variable.
        card->OnBuyClicked([this, card] { OnCharBuyClicked(*card); });
        // The first unit that is for sale, also for a player who put the lesson off until a later stage.
        if (card->Position() == TaughtCharacterOrder)
            AddTutorialTarget("TapOnBuyCharacter", card->BuyButton());
    }
}

void UpgradesSubScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &UpgradesSubScreen::UpdateStageName);
    // Coins can also arrive while the page is open.
    Listen<UpdateCurrencySignal>(this, &UpgradesSubScreen::UpdateCards);
}

void UpgradesSubScreen::Hide() {
    MainMenuSubScreenBase::Hide();
    RemoveCards();
}

void UpgradesSubScreen::ReadyAhead() {
    // Clearing first lets this run repeatedly, as when Init follows an earlier call made while the
    // page was hidden, without doubling the cards.
    RemoveCards();
    UpdateStageName();
    AddCards();
    // Needs the finished cards, because it asks them whether they are opened.
    UpdateHint();
}

void UpgradesSubScreen::RemoveCards() {
    // The list holds bare pointers to the children destroyed next, so it has to be emptied along
    // with them.
    _characterUpgradeContainers.clear();
    _cardsParent->DestroyChildren();
}

void UpgradesSubScreen::UpdateStageName() {
    _stageNameLabel->SetText(Localize(_services.sharedData.CurStage().localizationKey));
}

void UpgradesSubScreen::UpdateHint() {
    // For an empty list all_of is true, so a stage without units would show the all-owned label.
    const bool isAllOwned = std::ranges::all_of(_characterUpgradeContainers, &CharacterUpgradeContainer::IsOpened);
    _hintLabel->SetActive(!isAllOwned);
    _allOwnedLabel->SetActive(isAllOwned);
}

void UpgradesSubScreen::UpdateCards() {
    for (CharacterUpgradeContainer* card : _characterUpgradeContainers)
        card->UpdateView();
}

void UpgradesSubScreen::OnCharBuyClicked(CharacterUpgradeContainer& card) {
    // The order matters: an opened unit ends the test before TrySpendCoins runs, so it is never
    // paid for twice.
    if (card.IsOpened() || !_services.sharedData.TrySpendCoins(card.GetCharacter().unlockCost)) {
        PlaySound(SoundType::BlockedButtonClick);
        return;
    }
    PlaySound(SoundType::BuyClick);
    // Taken by reference, so the new entry lands in the save data itself. Stored is the position
    // in the stage's list, not the unit's id.
    std::vector<int>& opened = _services.sharedData.CurrentTimeLineSaveData().openedCharacters;
    opened.push_back(card.Position());
    std::ranges::sort(opened);

    card.PlayUnlockAnimation();
    // Has to follow the push above, since buying the stage's last locked unit is what swaps the
    // hint for the all-owned label.
    UpdateHint();
    // UpdateCards listens to this, which is how the bought card trades its price for its name and
    // the others learn of the smaller purse.
    Fire<UpdateCurrencySignal>();
    Fire<UpdateAlertImagesSignal>();
    WriteSave();
    SendCharacterPurchaseAnalyticsEvent(card);
    if (card.GetCharacter().id > TutorialUnitId)
        _services.sharedData.ArmRateUsIfDue(_services.dateTimeService.GetTimeStamp());
}

void UpgradesSubScreen::SendCharacterPurchaseAnalyticsEvent(const CharacterUpgradeContainer& card) const {
    const SaveData& save = Save();
    const LevelTimeLineSaveData& timeLine = _services.sharedData.CurrentTimeLineSaveData();
    int skillUsedCount = 0;
    for (const SkillsData& skill : save.skillsData)
        Credit(skillUsedCount, skill.skillUsedCount);
    // Adds up levels, not cards: two cards at levels 2 and 3 give 5.
    int cardsUpgradeCount = 0;
    for (const CardSaveData& cardData : save.cardsData)
        Credit(cardsUpgradeCount, cardData.level);

    using std::to_string;
    _services.analyticsService.SendCustomAnalyticsEventWithParams(
        "purchase_character", {{"character_global_id", to_string(card.GetCharacter().id)},
                               {"character_stage_id", to_string(card.Position())},
                               {"timeline_id", to_string(timeLine.timeLineId)},
                               {"player_stage_id", to_string(timeLine.playerStageId)},
                               {"global_player_stage_id", to_string(save.globalStage)},
                               {"try_count", to_string(save.playedTimes)},
                               {"try_count_stage", to_string(save.stageTry)},
                               {"rewarded_meat_watched_count", to_string(save.rewardedMeatWatchedCount)},
                               {"rewarded_x2gold_watched_count", to_string(save.rewardedX2GoldWatchedCount)},
                               {"rewarded_speedBoost_watched_count", to_string(save.rewardedSpeedBoostWatchedCount)},
                               {"meat_production_upgrade_level", to_string(timeLine.gainResourceUpgradeLevel)},
                               {"skill_used_count", to_string(skillUsedCount)},
                               {"cards_upgrade_count", to_string(cardsUpgradeCount)},
                               {"total_crystals_earned_count", to_string(save.totalCrystalsEarnedCount)},
                               {"total_crystals_used_count", to_string(save.totalCrystalsUsedCount)}});
}
