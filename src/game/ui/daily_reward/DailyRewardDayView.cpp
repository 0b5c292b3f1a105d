/*
 * Fills one calendar card from three separate inputs, its number, its reward and its state, and
 * each setter redraws only the part that depends on it. The number and the reward are kept, so a
 * language change can redraw the title and the items without the owner. A tap on the claim button
 * is only passed on to the subscribers: the card grants nothing and does not change its own state.
 */
#include "game/ui/daily_reward/DailyRewardDayView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/ResourcesService.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/signals/RefreshSignals.h"

namespace {

constexpr std::string_view DayTitleLocalizationKey = "daily_rewards_days1-7";

} // namespace

DailyRewardDayView::DailyRewardDayView(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    OnClick(*_claimButton, [this] { OnClaimButtonPressed(*this); });
}

void DailyRewardDayView::OnEnable() {
    UpdateTitle();
    Listen<LocalizationChangedSignal>([this] {
        UpdateTitle();
        UpdateItems();
    });
}

void DailyRewardDayView::SetDayNumber(int dayNumber) {
    _dayNumber = dayNumber;
    UpdateTitle();
}

void DailyRewardDayView::SetReward(const DailyRewardSO& reward) {
    _reward = &reward;
    UpdateItems();
}

void DailyRewardDayView::SetState(DailyRewardDayState state) {
    const bool isClaimable = state == DailyRewardDayState::Claimable;
    const bool isClaimed = state == DailyRewardDayState::Claimed;
    _background->SetPicture(isClaimable ? _claimableSprite : isClaimed ? _claimedSprite : _lockedSprite);
    _doneIcon->SetActive(isClaimed);
    _glow->SetActive(isClaimable);
    _claimButton->SetActive(isClaimable);
    // A claim shrinks the button to 0, so it needs its full size back before the card can be
    // claimable again.
    ClaimButtonRect().SetScale(1);
}

void DailyRewardDayView::UpdateTitle() {
    _titleLabel->SetText(_dayNumber > 0 ? Localize(DayTitleLocalizationKey, _dayNumber)
                                        : Localize("daily_reward.every_day"));
}

void DailyRewardDayView::UpdateItems() {
    // A language change can come before the card has a reward.
    if (!_reward)
        return;
    if (_reward->giveOneRandomItem) {
        // The empty label switches the caption off, and ArrangeItems then gives its room to the
        // icon.
        SetItem(0, _reward->surpriseIcon, "");
        HideItemsFrom(1);
        return;
    }
    // Items beyond the built slots are not shown: three items on two slots give a count of 2.
    const int count = static_cast<int>(std::min(_reward->items.size(), _itemViews.size()));
    for (int i = 0; i < count; ++i)
        SetItem(i, _reward->items[i].icon, _services.dailyRewardService.GetItemLabel(_reward->items[i]));
    HideItemsFrom(count);
}

void DailyRewardDayView::SetItem(int index, const std::string& icon, std::string_view label) {
    const DailyRewardItemView& item = _itemViews[index];
    item.root->SetActive(true);
    item.icon->SetPicture(_services.resourcesService.LoadSprite(icon, false));
    item.label->SetText(label);
    item.label->SetActive(!label.empty());
}

void DailyRewardDayView::HideItemsFrom(int index) {
    for (int i = index; i < std::ssize(_itemViews); ++i)
        _itemViews[i].root->SetActive(false);
    // Comes after the SetItem calls, because the arrangement depends on which captions are active.
    // The first hidden index is also the number of slots shown.
    ArrangeItems(index);
}
