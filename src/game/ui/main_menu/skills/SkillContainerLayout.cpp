/*
 * Builds the card's node tree and keeps pointers to the parts that change with the skill's state.
 * The states are laid over one another: the purchase, equip and unblock buttons and the equipped
 * caption share one bottom band, and the lock, the icon and the timer disc share one centre. Two
 * of these shown together would therefore overlap, so a change of state has to hide one part as
 * well as show another. SetBack tints the background for the state, and Celebrate punches the
 * icon.
 */
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Punch.h"
#include "game/ui/main_menu/skills/SkillContainer.h"

void SkillContainer::BuildLayout() {
    constexpr Placement Icon = At(Anchor::Top, {0, -78}, {126, 126});
    constexpr Placement Action = BottomBand(82, 12, 12);

    Node& card = GetNode();
    card.SetSize(Size);
    _skillBackImage = &AddTile(card, "SkillBackImage", Fill(), White);
    AddHalo(card, At(Anchor::Top, Icon.position, {142, 142}));
    _skillIconImage = &card.Create<Image>("SkillIconImage", Icon);
    AddLabel(card, "NameLabel", BottomBand(46, 95, 10), Theme::Outlined(24), _skill.localizationKey);

    _lockedContainer = &card.AddChild("LockedContainer", Fill());
    AddIcon(*_lockedContainer, "lock", At(Anchor::Top, Icon.position, {84, 84}));
    Node& notice = AddWell(*_lockedContainer, "Notice", BottomBand(74, 16, 14), Theme::Shade).GetNode();
    _lockStageLabel = &AddLabel(notice, "LockStageLabel", Fill(10, 4, 10, 4), Theme::Outlined(23));

    _purchaseButton = &card.Create<PriceButton>("PurchaseButton", Action);

    _choseButton = &AddTextButton(card, "ChoseButton", Action, ButtonColor::Yellow, "skills.equip", 32);
    Node& mark = card.AddChild("EquippedMark", Fill());
    AddOutline(mark, "Outline", Fill(-4));
    AddIcon(mark, "check", At(Anchor::TopRight, {-36, -36}, {52, 52}));
    AddLabel(mark, "Label", Action, Theme::Outlined(32, Theme::Gold), "skills.equipped");
    _choseUnchosedInsideContainer = &mark;

    _blockedMark = &AddIcon(card, "lock", At(Anchor::TopRight, {-34, -36}, {48, 48})).GetNode();
    // Two texts share this button's height: the cost is moved into a band of 34 at the bottom,
    // which leaves the top for the caption.
    _unblockButton = &card.Create<PriceButton>("UnblockButton", Action, 28);
    _unblockButton->CostLabel().GetNode().Place(BottomBand(34));
    AddLabel(_unblockButton->Top(), "Label", TopBand(26, 2), Theme::Outlined(22), "skills.recharge");

    _timerContainer = &card.AddChild("TimerContainer", Fill());
    // The shaded disc takes the icon's own placement, so its radial fill covers the icon by
    // sectors as the fill amount changes.
    _frontTimerBlockedImage = &_timerContainer->Create<Image>(
        "FrontTimerBlockedImage", Icon, UiPicture(card, "frames/disc"), ImageFit::KeepAspect, Theme::Shade);
    _frontTimerBlockedImage->SetFillMethod(FillMethod::Radial);
    _timerLabel = &AddLabel(*_timerContainer, "TimerLabel", At(Anchor::Top, {0, -84}, {196, 44}), Theme::Outlined(30));
}

// The enumerator's value is the index into Colors, so both lists must keep the same order and
// length. CanChose is 2 and picks Theme::Owned; a state added without a colour would read past the
// array, as the index is not checked.
void SkillContainer::SetBack(Back back) {
    constexpr std::array Colors{Theme::Locked, Theme::ForSale, Theme::Owned, Rgb(0xffbfae), Rgb(0xc9b4f5)};
    _skillBackImage->SetColor(Colors[static_cast<int>(back)]);
}

void SkillContainer::Celebrate() {
    Punch(_skillIconImage->GetNode(), 1.22f);
}
