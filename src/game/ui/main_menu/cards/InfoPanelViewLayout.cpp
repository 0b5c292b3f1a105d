/*
 * Builds every state of the info panel at once, stacked in the same sheet, and keeps pointers to
 * the parts that change. Only fixed captions get their text here. UpdateInfo and ShowPurchased
 * fill in the rest and switch the containers, so a state's parts belong inside its own container.
 */
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/cards/InfoPanelView.h"

void InfoPanelView::BuildLayout() {
    Node& sheet = AddPanel(GetNode(), Fill()).GetNode().AddChild("", Fill(24, 10, 20, 24));
    _justMessageLabel = &AddLabel(sheet, "JustMessageLabel", Fill(20, 4, 20, 4), Theme::OnCream(32));

    _lockedCardInfoContainer = &sheet.AddChild("LockedCardInfoContainer", Fill());
    _lockedTitleLabel = &AddLabel(*_lockedCardInfoContainer, "LockedTitleLabel", TopBand(52, 6), Theme::Outlined(38));
    // Starts at 58, just where the title band ends (6 + 52).
    _lockedDescriptionLabel =
        &AddLabel(*_lockedCardInfoContainer, "LockedDescriptionLabel", Fill(20, 58, 20, 4), Theme::OnCream(29));

    _purchasedCardInfoContainer = &sheet.AddChild("PurchasedCardInfoContainer", Fill());
    // The 212 kept free on the right hold the level column, which is 204 wide, and a gap of 8.
    Node& text = _purchasedCardInfoContainer->AddChild("Text", Fill(0, 0, 212, 0));
    // Both marks share one centre, as only one shows at a time. The larger reaches 20 + 22 = 42,
    // so the title starts clear of it at 50.
    _purchasedUnequippedImage = &text.Create<Image>(
        "PurchasedUnequippedImage", At(Anchor::TopLeft, {20, -24}, {32, 32}), UiPicture(text, "frames/dot_empty"));
    _purchasedEquippedImage = &text.Create<Image>("PurchasedEquippedImage", At(Anchor::TopLeft, {20, -24}, {44, 44}),
                                                  UiPicture(text, "icons/check"));
    _purchasedTitleLabel = &AddLabel(text.AddChild("Title", TopBand(46)), "PurchasedTitleLabel", Fill(50, 0, 0, 0),
                                     Theme::Outlined(34, White, Anchor::Left));
    // The bottom inset of 38 clears the profit well, whose top is at 19 + 17 = 36.
    _purchasedDescriptionLabel =
        &AddLabel(text, "PurchasedDescriptionLabel", Fill(4, 48, 0, 38), Theme::OnCream(26, Anchor::Left));

    _purchasedProfitContainer =
        &AddWell(text, "PurchasedProfitContainer", At(Anchor::BottomLeft, {160, 19}, {310, 34})).GetNode();
    // In a well 310 wide this label ends at 130 and the other starts at 180, which leaves 50 for
    // the arrow of 38.
    _beforeUpgradeProfitLabel =
        &AddLabel(*_purchasedProfitContainer, "BeforeUpgradeProfitLabel", Fill(8, 0, 180, 0), Theme::Outlined(28));
    AddIcon(*_purchasedProfitContainer, "arrow", Centered({0, 0}, {38, 38}));
    _afterUpgradeProfitLabel = &AddLabel(*_purchasedProfitContainer, "AfterUpgradeProfitLabel", Fill(180, 0, 8, 0),
                                         Theme::Outlined(28, Rgb(0x9cf56e)));

    // Shared by the two level containers, which take turns in the same place.
    constexpr Placement LevelColumn = At(Anchor::Right, {-102, 0}, {204, 130});
    _noMaxLevelContainer = &_purchasedCardInfoContainer->AddChild("NoMaxLevelContainer", LevelColumn);
    _currentLevelLabel = &AddLabel(*_noMaxLevelContainer, "CurrentLevelLabel", TopBand(34), Theme::OnCream(28));
    _upgradeButton = &_noMaxLevelContainer->Create<PriceButton>("UpgradeButton", BottomBand(98), 32);
    // Moves the price down to free the top of the button for its caption.
    _upgradeButton->CostLabel().GetNode().Place(BottomBand(42));
    AddLabel(_upgradeButton->Top(), "Label", TopBand(32, 5), Theme::Outlined(24), "cards.upgrade");

    _maxLevelContainer = &_purchasedCardInfoContainer->AddChild("MaxLevelContainer", LevelColumn);
    _maxLevelLabel = &AddLabel(*_maxLevelContainer, "MaxLevelLabel", TopBand(38), Theme::OnCream(28));
    // Fills the column exactly under the level label: 38 + 84 + 8 = 130.
    Node& plaque = AddTile(*_maxLevelContainer, "Plaque", BottomBand(84, 8), Theme::Gold).GetNode();
    AddIcon(plaque, "star", At(Anchor::Left, {42, 0}, {56, 56}));
    // The star ends at 42 + 28 = 70, so the text starts at 72.
    AddLabel(plaque, "Label", Fill(72, 8, 12, 8), Theme::Outlined(36), "cards.max_level");
}
