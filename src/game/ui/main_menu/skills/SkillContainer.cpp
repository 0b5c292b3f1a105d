/*
 * Draws one skill's card and handles its purchase, choice and unblocking. `UpdateView` is the
 * centre: it settles the saved block, works out whether the skill is out of reach, for sale,
 * blocked or ready, and shows the widgets for that state. A purchase or a lifted block changes the
 * save first and then returns to it. `_blockedSkillData` holds the block as last drawn, which the
 * unblock button and the countdown rely on.
 */
#include "game/ui/main_menu/skills/SkillContainer.h"

#include "engine/scene/Runtime.h"
#include "game/content/TutorialDataSO.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/NumberFormatter.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

namespace {

// Funds equal to the price are enough: 50 crystals buy a skill that costs 50.
void ShowPrice(PriceButton& button, std::string_view emoji, std::int64_t price, std::int64_t funds) {
    button.SetPrice(WithEmoji(emoji, NumberFormatter::FormatNumber(price)), funds >= price);
    button.SetInteractable(funds >= price);
}

} // namespace

SkillContainer::SkillContainer(Node& node, const GameServices& services, const Skill& skill)
    : View(node, services), _skill(skill), _countdown(GetRuntime().scheduler) {
    BuildLayout();
    _skillIconImage->SetPicture(services.resourcesService.LoadSprite(skill.uiSpriteLink, true));
    OnClick(*_purchaseButton, this, &SkillContainer::OnPurchaseButtonClicked);
    OnClick(*_unblockButton, this, &SkillContainer::OnUnblockButtonClicked);
    // The card only reports the choice; storing the equipped skill is left to whoever listens.
    OnClick(*_choseButton, [this] {
        OnSkillSelected(_skill);
        Celebrate();
    });
    // Only the taught skill's card registers these names, so that other cards do not claim them as
    // well.
    if (skill.id == TaughtSkillId) {
        AddTutorialTarget("TapOnSkillPurchaseButton", *_purchaseButton);
        AddTutorialTarget("TapOnSkillEquipButton", *_choseButton);
    }
}

// Gives access to the save's own entry, so a change made through it still needs a `WriteSave`.
SkillsData& SkillContainer::Record() const {
    return Save().skillsData[_skill.id];
}

std::int64_t SkillContainer::SecondsLeft(const BlockedSkillData& block) const {
    // Blocked at 1000 for 600 seconds and asked at 1200, it gives 1000 + (600 - 1200) = 400. The
    // saturating sum keeps an extreme stored time from overflowing.
    return SaturatingAdd(Record().blockTime, block.blockTimeInSeconds - _services.dateTimeService.GetTimeStamp());
}

bool SkillContainer::IsServed(const BlockedSkillData& block) const {
    // `std::cmp_greater_equal` compares by value even if the two types differ in sign.
    if (block.blockType == SkillBlockType::RewardedAdLocked)
        return std::cmp_greater_equal(Record().rewardedViewedCount, block.unblockCost);
    // Exactly zero seconds left counts as served. A coin block is never served by itself; it has
    // to be paid off.
    return block.blockType == SkillBlockType::TimeLocked && SecondsLeft(block) <= 0;
}

// Clears the time and the ad count along with the flag, so that a later block does not start with
// old progress.
void SkillContainer::LiftBlock() {
    SkillsData& record = Record();
    record.isBlocked = false;
    record.blockTime = 0;
    record.rewardedViewedCount = 0;
    WriteSave();
}

void SkillContainer::UpdateView() {
    const bool reached = _services.sharedData.IsSkillOpened(_skill);
    // Ownership counts only once the stage is reached, which keeps the states below exclusive.
    const bool owned = reached && Record().isPurchased;
    // Comes before `IsServed`, which works with this same stored time.
    if (owned && Record().isBlocked && _services.dateTimeService.BringBackToNow(Record().blockTime))
        WriteSave();
    const BlockedSkillData block = _services.sharedData.BlockOf(_skill);
    if (owned && Record().isBlocked && IsServed(block))
        LiftBlock();
    // Read again, because the block may just have been lifted; the card then shows the skill as
    // ready in this same pass.
    const bool blocked = owned && Record().isBlocked;
    const bool ready = owned && !blocked;
    const bool equipped = Save().equippedSkillId == _skill.id;

    // Each redraw stops the old countdown, and `ShowBlocked` starts a new one only for a block by
    // time.
    _countdown.Cancel();
    // Without a block this goes back to defaults, so that the timer check below does not see the
    // previous one.
    _blockedSkillData = blocked ? block : BlockedSkillData{};
    _skillIconImage->SetActive(reached);
    _lockedContainer->SetActive(!reached);
    _purchaseButton->SetActive(reached && !owned);
    _blockedMark->SetActive(blocked);
    _unblockButton->SetActive(blocked);
    _timerContainer->SetActive(_blockedSkillData.blockType == SkillBlockType::TimeLocked);
    _choseButton->SetActive(ready && !equipped);
    _choseUnchosedInsideContainer->SetActive(ready && equipped);

    if (!reached)
        ShowLocked();
    else if (!owned)
        ShowForSale();
    else if (blocked)
        ShowBlocked(_blockedSkillData);
    else
        SetBack(Back::CanChose);
}

void SkillContainer::ShowLocked() {
    SetBack(Back::Locked);
    // Stage ids start at zero, so id 4 is shown as 5.
    _lockStageLabel->SetText(fmt::format("{} {}", Localize("skill_closed_title"), _skill.openStageId + 1));
}

void SkillContainer::ShowForSale() {
    SetBack(Back::NotPurchased);
    ShowPrice(*_purchaseButton, Emoji::Crystal, _skill.purchaseCost, Save().crystals);
}

void SkillContainer::ShowBlocked(const BlockedSkillData& block) {
    SetBack(block.blockType == SkillBlockType::TimeLocked ? Back::BlockedByTime : Back::Blocked);
    if (block.blockType == SkillBlockType::CoinsLocked) {
        ShowPrice(*_unblockButton, Emoji::Coin, block.unblockCost, Save().coins);
    } else if (block.blockType == SkillBlockType::RewardedAdLocked) {
        // Shows ads watched out of ads needed, such as 1/3. An ad takes no currency, so the button
        // is enabled without looking at funds.
        const std::string progress = fmt::format("{}/{}", Record().rewardedViewedCount, block.unblockCost);
        _unblockButton->SetPrice(WithEmoji(Emoji::Video, progress), true);
        _unblockButton->SetColor(ButtonColor::Blue);
        _unblockButton->SetInteractable(true);
    } else {
        // A block by time can be waited out or bought off, so the price and the countdown are
        // shown together. The price stays the same as the time runs down.
        ShowPrice(*_unblockButton, Emoji::Crystal, block.unblockCost, Save().crystals);
        _countdown.Start(TimeBlockedTimer(SecondsLeft(block)));
    }
}

// It counts game time, so it may drift from the clock until the next redraw.
Task SkillContainer::TimeBlockedTimer(std::int64_t remainingSeconds) {
    while (remainingSeconds > 0) {
        // Counts down before drawing: from 2 it shows 1 and then 0, and the block is lifted after
        // two seconds.
        UpdateEstimateTime(--remainingSeconds);
        co_await GameSeconds(1);
    }
    // Takes the same way out as a paid unblocking, celebration included.
    UnblockBlockedSkill();
}

void SkillContainer::UpdateEstimateTime(std::int64_t estimateTime) {
    _timerLabel->SetText(MinutesAndSeconds(_services.localization, estimateTime));
    const auto total = static_cast<float>(_blockedSkillData.blockTimeInSeconds);
    // With 150 of 600 seconds left the fill is 0.25; a total of zero gives a full image instead of
    // a division by zero.
    _frontTimerBlockedImage->SetFillAmount(total == 0 ? 1 : static_cast<float>(estimateTime) / total);
}

void SkillContainer::OnPurchaseButtonClicked() {
    // The payment comes first, and a refusal leaves the skill and the card as they were.
    if (!_services.sharedData.TrySpendCrystals(_skill.purchaseCost))
        return;
    Record().isPurchased = true;
    // The purchase is saved before the signal and the redraw make it known.
    WriteSave();
    Fire<UpdateCurrencySignal>();
    UpdateView();
    Celebrate();
    _services.analyticsService.SendCustomAnalyticsEvent(
        "skill_purchased", fmt::format("Skill id: {}, Skill name {}", _skill.id, _skill.name));
}

void SkillContainer::OnUnblockButtonClicked() {
    const int cost = _blockedSkillData.unblockCost;
    switch (_blockedSkillData.blockType) {
    case SkillBlockType::None: return;
    case SkillBlockType::RewardedAdLocked:
        // Only asks for the ad and lifts nothing; `UpdateView` lifts the block once the recorded
        // count is high enough.
        Fire(ShowRewardedSignal{{RewardedAdPlacementType::SkillUnblock, _skill.id}});
        return;
    case SkillBlockType::TimeLocked:
        if (!_services.sharedData.TrySpendCrystals(cost))
            return;
        break;
    case SkillBlockType::CoinsLocked:
        if (!_services.sharedData.TrySpendCoins(cost))
            return;
        break;
    }
    // Reached only after a successful payment, as the other cases return.
    UnblockBlockedSkill();
    Fire<UpdateCurrencySignal>();
}

void SkillContainer::UnblockBlockedSkill() {
    // The record must change before the redraw, which would otherwise draw the block again.
    LiftBlock();
    UpdateView();
    Celebrate();
}
