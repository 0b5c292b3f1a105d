#pragma once

#include "game/ui/View.h"
#include "game/ui/main_menu/cards/IChosableCardsScreenEntity.h"

/// One card of the collection: locked, for sale or bought.
class CardView : public View, public IChosableCardsScreenEntity {
public:
    /// `None` makes a filler, which stays locked and takes no taps.
    CardView(Node& node, const GameServices& services, CardType cardType);

    Event<CardView&> OnPurchaseButtonPressed;
    Event<CardView&> OnEquipButtonPressed;
    Event<CardView&> OnChoseButtonPressed;

    CardType CurrentCardType() const override { return _cardType; }
    void SetChosenStatus(bool isChosen) override;
    void UpdateCard();

private:
    void BuildLayout();

    CardType _cardType;
    Button* _cardChoseButton = nullptr;
    Node* _lockedContainer = nullptr;
    Node* _notPurchasedContainer = nullptr;
    Node* _purchasedContainer = nullptr;
    Image* _cardIconImage = nullptr;
    Image* _chosenOutlineImage = nullptr;
    PriceButton* _purchaseButton = nullptr;
    Button* _equipButton = nullptr;
    Label* _equippedLabel = nullptr;
    Image* _equippedAlertImage = nullptr;
    Image* _canUpgradeAlertImage = nullptr;
};
