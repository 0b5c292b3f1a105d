// The cards and the slots. Both stretch to whatever room the page gives them.

#include "game/ui/kit/AlertImageAnimation.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/cards/CardSlotView.h"
#include "game/ui/main_menu/cards/CardView.h"
#include "game/ui/main_menu/cards/CardsFrameAnimationComponent.h"

namespace {

Image& AddChosenOutline(Node& parent, const Placement& placement) {
    auto& outline = parent.CreateInactive<Image>("ChosenOutlineImage", placement, UiPicture(parent, "frames/brackets"));
    outline.GetNode().Add<CardsFrameAnimationComponent>();
    return outline;
}

Node& AddHiddenTile(Node& parent, std::string name, Color color) {
    Node& tile = AddTile(parent, std::move(name), Fill(), color).GetNode();
    tile.SetActive(false);
    return tile;
}

/// On a disc, so that it reads over the picture and the brackets.
Image& AddCornerMark(Node& parent, std::string name, std::string_view icon, const Placement& placement) {
    auto& mark = parent.CreateInactive<Image>(std::move(name), placement, UiPicture(parent, "frames/badge"));
    AddIcon(mark.GetNode(), icon, Fill(7));
    return mark;
}

} // namespace

void CardView::BuildLayout() {
    constexpr Placement PictureRoom = Fill(22, 12, 22, 74);
    constexpr Placement ButtonRoom = BottomBand(80, -9);
    // Each button shows smaller than its touch area, to leave the picture room.
    constexpr Placement ButtonFace = Fill(9, 0, 9, 18);

    _cardChoseButton = &GetNode().Create<Button>("CardChoseButton", Fill());
    Node& face = _cardChoseButton->Face();
    _lockedContainer = &AddTile(face, "LockedContainer", Fill(), Theme::Locked).GetNode();
    AddHalo(*_lockedContainer, Fill(22));
    AddIcon(*_lockedContainer, "lock", Centered({0, 2}, {76, 76}));
    _notPurchasedContainer = &AddHiddenTile(face, "NotPurchasedContainer", Theme::ForSale);
    _purchasedContainer = &AddHiddenTile(face, "PurchasedContainer", Theme::Owned);
    _equippedLabel =
        &AddLabel(*_purchasedContainer, "EquippedLabel", BottomBand(56, 12, 8), Theme::Outlined(26), "cards.equipped");

    _cardIconImage = &face.CreateInactive<Image>("CardIconImage", PictureRoom);
    _chosenOutlineImage = &AddChosenOutline(face, Fill(19, 9, 19, 71));
    _equippedAlertImage = &AddCornerMark(face, "EquippedAlertImage", "check", At(Anchor::TopLeft, {18, -18}, {48, 48}));
    _canUpgradeAlertImage =
        &AddCornerMark(face, "CanUpgradeAlertImage", "upgrade", At(Anchor::TopRight, {-18, -18}, {48, 48}));
    _canUpgradeAlertImage->GetNode().Add<AlertImageAnimation>();

    _purchaseButton = &GetNode().CreateInactive<PriceButton>("PurchaseButton", ButtonRoom, 28);
    _purchaseButton->Face().Place(ButtonFace);
    _equipButton = &AddTextButton(GetNode(), "EquipButton", ButtonRoom, ButtonColor::Blue, "cards.equip", 26);
    _equipButton->Face().Place(ButtonFace);
    _equipButton->SetActive(false);
}

void CardSlotView::BuildLayout() {
    _slotButton = &GetNode().Create<Button>("SlotButton", Fill());
    Node& face = _slotButton->Face();

    _closedContainer = &AddTile(face, "ClosedContainer", Fill(), Rgb(0x7a66b8)).GetNode();
    AddIcon(*_closedContainer, "lock", Fill(20, 12, 20, 46));
    _costLabel = &AddLabel(*_closedContainer, "CostLabel", BottomBand(38, 8, 6), Theme::Outlined(27));

    _purchasedContainer = &face.AddChild("PurchasedContainer", Fill());
    _unEquippedBackImage = &AddTile(*_purchasedContainer, "UnEquippedBackImage", Fill(), Theme::Cream);
    Node& hollow = AddWell(_unEquippedBackImage->GetNode(), "Hollow", Fill(12)).GetNode();
    AddIcon(hollow, "plus", Fill(24)).SetAlpha(0.35f);
    _equippedBackImage = &AddTile(*_purchasedContainer, "EquippedBackImage", Fill(), Theme::Gold);
    _cardImage = &_purchasedContainer->Create<Image>("CardImage", Fill(10));
    _chosenOutlineImage = &AddChosenOutline(GetNode(), Fill(2));

    // The touch area is larger than the little button that it shows.
    _unEquipButton = &GetNode().Create<Button>("UnEquipButton", At(Anchor::TopLeft, {12, -12}, {80, 80}));
    AddIcon(AddTile(_unEquipButton->Face(), "Tile", Fill(16), Theme::Red).GetNode(), "cross", Fill(8));
}
