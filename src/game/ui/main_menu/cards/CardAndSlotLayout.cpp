// The cards and the slots. Both stretch to whatever room the page gives them.

#include "game/ui/kit/AlertImageAnimation.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/cards/CardSlotView.h"
#include "game/ui/main_menu/cards/CardView.h"
#include "game/ui/main_menu/cards/CardsFrameAnimationComponent.h"

namespace {

// Shared by cards and slots. The outline starts hidden, and the animation sits on its own node.
Image& AddChosenOutline(Node& parent, const Placement& placement) {
    auto& outline = parent.CreateInactive<Image>("ChosenOutlineImage", placement, UiPicture(parent, "frames/brackets"));
    outline.GetNode().Add<CardsFrameAnimationComponent>();
    return outline;
}

// For the tiles of states that a new card is not in; the card's state switches them on later.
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

/// Where the pieces of a card go. On a short card the buttons show slimmer and the badges smaller, so that the picture
/// keeps its size and the badges stay in the corners beside it.
struct CardMetrics {
    // The picture lies 3 units inside the outline on each side, in both sets of metrics, so the
    // two have to be changed together.
    Placement picture;
    Placement outline;
    /// Of the buttons' faces, within their touch areas.
    Placement buttonFace;
    Placement equippedLabel;
    // From the card's top and side edges to the badge's centre. On a tall card 18 is less than
    // half of 48, so the badge juts out by 6; on a short one 12 against 19 gives 7.
    float badgeInset;
    float badgeSize;
};

// The picture gets the height less 12 + 74 = 86, which is 114 on a card 200 high.
constexpr CardMetrics TallCard{
    Fill(22, 12, 22, 74), Fill(19, 9, 19, 71), Fill(9, 0, 9, 18), BottomBand(56, 12, 8), 18, 48};
// The picture gives up only 8 + 64 = 72 here. A card 180 high keeps 108 for it, where the tall
// metrics would leave 94.
constexpr CardMetrics ShortCard{
    Fill(20, 8, 20, 64), Fill(17, 5, 17, 61), Fill(9, 9, 9, 19), BottomBand(50, 11, 8), 12, 38};

/// Picks the metrics by the card's height.
class CardFit : public Component {
public:
    // All seven are plain node references filled by position, so a swapped pair would still
    // compile and merely place the wrong piece. The order must match the list in
    // `CardView::BuildLayout`.
    struct Pieces {
        Node& picture;
        Node& outline;
        Node& purchaseFace;
        Node& equipFace;
        Node& equippedLabel;
        Node& equippedBadge;
        Node& upgradeBadge;
    };

    CardFit(Node& card, const Pieces& pieces) : Component(card), _pieces(pieces) { SetLaysOut(); }

private:
    static constexpr float ShortBelow = 190;

    // The choice is made at layout, because the card stretches to the room it is given and its
    // height is not fixed when it is built. A height of exactly 190 counts as tall.
    void OnLayout() override {
        const CardMetrics& metrics = GetNode().Size().y < ShortBelow ? ShortCard : TallCard;
        _pieces.picture.Place(metrics.picture);
        _pieces.outline.Place(metrics.outline);
        _pieces.purchaseFace.Place(metrics.buttonFace);
        _pieces.equipFace.Place(metrics.buttonFace);
        _pieces.equippedLabel.Place(metrics.equippedLabel);
        // Both badges are square and mirror each other, the equipped one at the left corner and
        // the upgrade one at the right.
        const Vec2 size{metrics.badgeSize};
        _pieces.equippedBadge.Place(At(Anchor::TopLeft, {metrics.badgeInset, -metrics.badgeInset}, size));
        _pieces.upgradeBadge.Place(At(Anchor::TopRight, {-metrics.badgeInset, -metrics.badgeInset}, size));
    }

    Pieces _pieces;
};

} // namespace

void CardView::BuildLayout() {
    // The touch area is 80 high and reaches 9 below the card. The face within it is 80 - 18 = 62
    // high on a tall card and 80 - 9 - 19 = 52 on a short one, so it ends 9 or 10 above the card's
    // bottom edge.
    constexpr Placement ButtonRoom = BottomBand(80, -9);

    _cardChoseButton = &GetNode().Create<Button>("CardChoseButton", Fill());
    Node& face = _cardChoseButton->Face();
    // Of the three state tiles this one alone starts active, so a card looks locked until its
    // state is set.
    _lockedContainer = &AddTile(face, "LockedContainer", Fill(), Theme::Locked).GetNode();
    AddHalo(*_lockedContainer, Fill(22));
    AddIcon(*_lockedContainer, "lock", Centered({0, 2}, {76, 76}));
    _notPurchasedContainer = &AddHiddenTile(face, "NotPurchasedContainer", Theme::ForSale);
    _purchasedContainer = &AddHiddenTile(face, "PurchasedContainer", Theme::Owned);
    _equippedLabel = &AddLabel(*_purchasedContainer, "EquippedLabel", {}, Theme::Outlined(26), "cards.equipped");

    _cardIconImage = &face.CreateInactive<Image>("CardIconImage", {});
    _chosenOutlineImage = &AddChosenOutline(face, {});
    _equippedAlertImage = &AddCornerMark(face, "EquippedAlertImage", "check", {});
    _canUpgradeAlertImage = &AddCornerMark(face, "CanUpgradeAlertImage", "upgrade", {});
    _canUpgradeAlertImage->GetNode().Add<AlertImageAnimation>();

    // Both buttons share one room at the bottom and start hidden, so at most one of them should be
    // switched on at a time.
    _purchaseButton = &GetNode().CreateInactive<PriceButton>("PurchaseButton", ButtonRoom, 28);
    _equipButton = &AddTextButton(GetNode(), "EquipButton", ButtonRoom, ButtonColor::Blue, "cards.equip", 26);
    _equipButton->SetActive(false);

    // Added last, as it takes references to pieces that must exist by then. The buttons hand over
    // their faces, so their touch areas keep the same size on any card.
    GetNode().Add<CardFit>(CardFit::Pieces{_cardIconImage->GetNode(), _chosenOutlineImage->GetNode(),
                                           _purchaseButton->Face(), _equipButton->Face(), _equippedLabel->GetNode(),
                                           _equippedAlertImage->GetNode(), _canUpgradeAlertImage->GetNode()});
}

// Builds the looks of a closed, an empty and a filled slot together, most of them active.
// `CardSlotView::UpdateSlot` has to run before the slot is seen, or they show at once.
void CardSlotView::BuildLayout() {
    _slotButton = &GetNode().Create<Button>("SlotButton", Fill());
    Node& face = _slotButton->Face();

    _closedContainer = &AddTile(face, "ClosedContainer", Fill(), Rgb(0x7a66b8)).GetNode();
    AddIcon(*_closedContainer, "lock", Fill(20, 12, 20, 46));
    _costLabel = &AddLabel(*_closedContainer, "CostLabel", BottomBand(38, 8, 6), Theme::Outlined(27));

    _purchasedContainer = &face.AddChild("PurchasedContainer", Fill());
    _unEquippedBackImage = &AddTile(*_purchasedContainer, "UnEquippedBackImage", Fill(), Theme::Cream);
    // The well and the faint plus belong to the empty back, so hiding that back hides them too.
    Node& hollow = AddWell(_unEquippedBackImage->GetNode(), "Hollow", Fill(12)).GetNode();
    AddIcon(hollow, "plus", Fill(24)).SetAlpha(0.35f);
    _equippedBackImage = &AddTile(*_purchasedContainer, "EquippedBackImage", Fill(), Theme::Gold);
    // Being inside the purchased container, the picture goes with it when the slot is closed.
    _cardImage = &_purchasedContainer->Create<Image>("CardImage", Fill(10));
    _chosenOutlineImage = &AddChosenOutline(GetNode(), Fill(2));

    // The touch area is larger than the little button that it shows.
    _unEquipButton = &GetNode().Create<Button>("UnEquipButton", At(Anchor::TopLeft, {12, -12}, {80, 80}));
    // The insets of 16 cut the 80 touch area down to a tile of 48, and insets of 8 leave 32 for
    // the cross.
    AddIcon(AddTile(_unEquipButton->Face(), "Tile", Fill(16), Theme::Red).GetNode(), "cross", Fill(8));
}
