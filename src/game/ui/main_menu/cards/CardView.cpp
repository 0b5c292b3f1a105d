/*
 * Shows one card's saved state and turns taps on its buttons into events that carry the card
 * itself. The constructor wires the icon and the buttons once. UpdateCard then reads the save
 * afresh, so it has to run after a change to the card's record, to the equipped cards or to the
 * crystals. Nothing here writes to the save.
 */
#include "game/ui/main_menu/cards/CardView.h"

#include "game/content/Content.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

CardView::CardView(Node& node, const GameServices& services, CardType cardType)
    : View(node, services), _cardType(cardType) {
    BuildLayout();
    // A filler returns before the catalogue lookup, so it gets no icon and raises no events.
    // UpdateCard looks the type up as well, which is why the screen keeps fillers out of the list
    // it redraws.
    if (cardType == CardType::None) {
        _cardChoseButton->SetInteractable(false);
        return;
    }

    const CardsData& card = services.content.cards.GetCardData(cardType);
    _cardIconImage->SetPicture(services.resourcesService.LoadSprite(card.iconLink, false));
    OnClick(*_purchaseButton, [this] { OnPurchaseButtonPressed(*this); });
    OnClick(*_equipButton, [this] { OnEquipButtonPressed(*this); });
    OnClick(*_cardChoseButton, [this] { OnChoseButtonPressed(*this); });
}

void CardView::SetChosenStatus(bool isChosen) {
    _chosenOutlineImage->SetActive(isChosen);
}

void CardView::UpdateCard() {
    const SharedData& shared = _services.sharedData;
    const CardsData& card = _services.content.cards.GetCardData(_cardType);
    const CardSaveData& record = Save().cardsData.at(card.intId);
    const bool isEquipped = shared.IsCardEquipped(_cardType);

    // The three containers exclude one another only while a purchased record is also an opened
    // one.
    _lockedContainer->SetActive(!record.isOpened);
    _notPurchasedContainer->SetActive(record.isOpened && !record.isPurchased);
    _purchasedContainer->SetActive(record.isPurchased);
    _cardIconImage->SetActive(record.isOpened);
    _chosenOutlineImage->SetColor(record.isPurchased ? Theme::Gold : White);

    _purchaseButton->SetActive(record.isOpened && !record.isPurchased);
    _purchaseButton->SetPrice(WithEmoji(Emoji::Crystal, card.purchasePrice), Save().crystals >= card.purchasePrice);
    _equipButton->SetActive(record.isPurchased && !isEquipped);
    _equippedLabel->SetActive(isEquipped);
    _equippedAlertImage->SetActive(isEquipped);
    // With level 3 of 10 and an upgrade cost of 50, 49 crystals hide this alert and 50 show it.
    _canUpgradeAlertImage->SetActive(record.isPurchased && record.level < card.maxLevel &&
                                     Save().crystals >= shared.GetUpgradeCost(_cardType));
}
