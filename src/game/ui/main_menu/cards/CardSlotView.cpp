/*
 * Draws one card slot from the save and hands its two taps on as events, leaving the response to
 * the subscribers. It keeps no copy of the slot's state and listens to no signals here, so
 * `UpdateSlot` has to be called after the save changes.
 */
#include "game/ui/main_menu/cards/CardSlotView.h"

#include "game/content/Content.h"
#include "game/core/ResourcesService.h"
#include "game/core/SaveData.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/Texts.h"

CardSlotView::CardSlotView(Node& node, const GameServices& services, int slotId)
    : View(node, services), _slotId(slotId) {
    BuildLayout();
    OnClick(*_slotButton, [this] { OnSlotButtonTapped(*this); });
    OnClick(*_unEquipButton, [this] { OnUnEquipTapped(*this); });
}

CardType CardSlotView::CurrentCardType() const {
    return Save().cardSlotsData.at(_slotId).cardType;
}

void CardSlotView::SetChosenStatus(bool isChosen) {
    _chosenOutlineImage->SetActive(isChosen);
}

// The slot's id must exist both in the save's `cardSlotsData` and in the content's.
void CardSlotView::UpdateSlot() {
    const CardsDataSO& cards = _services.content.cards;
    const CardSlotSaveData& record = Save().cardSlotsData.at(_slotId);

    const bool hasCard = record.cardType != CardType::None;
    // An empty slot has no card data to look up; the old picture stays set and is only hidden
    // below.
    if (hasCard)
        _cardImage->SetPicture(
            _services.resourcesService.LoadSprite(cards.GetCardData(record.cardType).iconLink, true));
    _cardImage->SetActive(hasCard);
    _equippedBackImage->SetActive(hasCard);
    _unEquippedBackImage->SetActive(!hasCard);
    _unEquipButton->SetActive(hasCard);
    _chosenOutlineImage->SetColor(hasCard ? Theme::Gold : White);

    const int cost = cards.cardSlotsData.at(_slotId).purchaseCost;
    _closedContainer->SetActive(!record.isPurchased);
    _purchasedContainer->SetActive(record.isPurchased);
    _costLabel->SetText(WithEmoji(Emoji::Crystal, cost));
    // Having exactly the cost is enough: at a cost of 100, 99 crystals give the warning colour and
    // 100 give white.
    _costLabel->SetColor(Save().crystals < cost ? Theme::TooDear : White);
}
