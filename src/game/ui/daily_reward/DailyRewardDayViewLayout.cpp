/*
 * Builds the card's nodes once, from the constructor, and spaces the item slots anew each time the
 * items are redrawn. The slots are created without a placement of their own, which ArrangeItems
 * gives only to those in use. SetState later switches the glow, the done mark and the button on
 * and off as whole nodes.
 */
#include "game/ui/daily_reward/DailyRewardDayView.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/LoopingMotion.h"

namespace {

// UpdateItems cuts a longer reward down to this number.
constexpr int ItemSlots = 2;

/// The heights of a slot's icon and caption. A slot that shares the card is narrow, so its caption has room for two
/// lines, as "Saco de / monedas", and the icon gives up that room.
struct SlotBands {
    float icon, label;
};

SlotBands BandsOfSlots(int count) {
    return count > 1 ? SlotBands{84, 58} : SlotBands{102, 38};
}

} // namespace

void DailyRewardDayView::BuildLayout() {
    Node& card = GetNode();
    _lockedSprite = UiPicture(card, "daily_reward/card_locked");
    _claimableSprite = UiPicture(card, "daily_reward/card_claimable");
    _claimedSprite = UiPicture(card, "daily_reward/card_claimed");
    _background = &card.Create<Image>("Background", Fill(), _lockedSprite, NineSlice{56});
    _titleLabel = &AddLabel(card, "TitleLabel", TopBand(44, 6, 14), Theme::Outlined(30));

    // The rays are a 300 square, wider than the glow on a card of 220, so the glow clips them.
    _glow = &card.AddChild("Glow", Fill(6, 52, 6, 12));
    _glow->SetClipsChildren(true);
    AddRays(*_glow, Centered({0, 18}, {300, 300}), White);

    for (int i = 0; i < ItemSlots; ++i) {
        Node& root = card.AddChild(fmt::format("Item{}", i));
        Image& icon = root.Create<Image>("Icon", Fill());
        Label& label = AddLabel(root, "Label", BottomBand(38), Theme::Outlined(28));
        _itemViews.push_back({&root, &icon, &label});
    }

    // The check is a child of the dark well, so switching this one node shows or hides both.
    _doneIcon = &AddWell(card, "DoneIcon", Fill(2), WithAlpha(Theme::Ink, 0.35f)).GetNode();
    AddIcon(*_doneIcon, "check", Centered({0, -4}, {120, 120}));
    BuildClaimButton();
}

// The whole card takes the tap; only the plate on its lower edge shows.
void DailyRewardDayView::BuildClaimButton() {
    // The button reaches 26 below the card. Its pivot sits low, so that it shrinks towards the
    // plate when claimed, and the position makes up for the moved pivot: -26 * (1 - 0.12) = -22.88
    // keeps the edges where Fill put them.
    Placement placement = Fill(0, 0, 0, -26);
    placement.pivot = {0.5f, 0.12f};
    placement.position.y = -26 * (1 - placement.pivot.y);
    _claimButton = &GetNode().Create<Button>("ClaimButton", placement);

    const Picture green = UiPicture(GetNode(), "buttons/green");
    Node& plate = _claimButton->Face()
                      .Create<Image>("Plate", At(Anchor::Bottom, {0, 32}, {184, 64}), green, NineSlice{36})
                      .GetNode();
    // The pulse scales the plate and not the button, whose own scale belongs to SetState and the
    // claim animation.
    AddPulse(plate, 1.07f, 0.5f);
    AddLabel(plate, "Label", Fill(12, 4, 12, 12), Theme::Outlined(30), "daily_reward.claim");
}

void DailyRewardDayView::ArrangeItems(int count) {
    const SlotBands bands = BandsOfSlots(count);
    for (int i = 0; i < count; ++i) {
        // On a card 220 wide, two slots get (220 - 24) / 2 = 98 each and sit at x = -49 and 49; a
        // single slot gets 196 at x = 0. A count of 0 never reaches the division.
        const float width = (GetNode().Size().x - 24) / static_cast<float>(count);
        const float x = width * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        const DailyRewardItemView& item = _itemViews[i];
        item.root->Place(At(Anchor::Top, {x, -124}, {width, 136}));
        item.icon->GetNode().Place(item.label->IsActive() ? TopBand(bands.icon) : TopBand(128, 8));
        item.label->GetNode().Place(BottomBand(bands.label));
    }
}
