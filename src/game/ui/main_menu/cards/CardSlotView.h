/*
 * Declares a slot that holds just its id and pointers to its parts, while the equipped card is
 * read from the save on each call.
 */
#pragma once

#include "game/ui/View.h"
#include "game/ui/main_menu/cards/IChosableCardsScreenEntity.h"

/// A place for one equipped card: for sale, empty or filled.
class CardSlotView : public View, public IChosableCardsScreenEntity {
public:
    CardSlotView(Node& node, const GameServices& services, int slotId);

    // Both events pass the slot itself, so one handler can serve several slots.
    Event<CardSlotView&> OnSlotButtonTapped;
    Event<CardSlotView&> OnUnEquipTapped;

    int SlotId() const { return _slotId; }
    CardType CurrentCardType() const override;
    void SetChosenStatus(bool isChosen) override;
    void UpdateSlot();

private:
    void BuildLayout();

    int _slotId;
    Button* _slotButton = nullptr;
    Button* _unEquipButton = nullptr;
    // `UpdateSlot` shows either this or `_purchasedContainer`, by whether the slot has been
    // bought.
    Node* _closedContainer = nullptr;
    Node* _purchasedContainer = nullptr;
    Label* _costLabel = nullptr;
    Image* _cardImage = nullptr;
    Image* _unEquippedBackImage = nullptr;
    Image* _equippedBackImage = nullptr;
    Image* _chosenOutlineImage = nullptr;
};
