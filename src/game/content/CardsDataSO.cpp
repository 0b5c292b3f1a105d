/*
 * Describes the card tables for a RecordVisitor and searches them linearly, returning the first
 * match. Results point into cardsData, so they last only until that vector is changed.
 */
#include "game/content/CardsDataSO.h"

#include "engine/base/RecordVisitor.h"

#include <fmt/format.h>

#include <stdexcept>

void CardsData::Fields(RecordVisitor& field) {
    field("cardType", cardType);
    field("intId", intId);
    field("purchasePrice", purchasePrice);
    field("lvlUpPrice", lvlUpPrice);
    field("maxLevel", maxLevel);
    field("openStageId", openStageId);
    field("iconLink", iconLink);
    field("titleLocalizationKey", titleLocalizationKey);
    field("subTitleLocalizationKey", subTitleLocalizationKey);
    field("battleCardBarIcon", battleCardBarIcon);
}

void CardSlotData::Fields(RecordVisitor& field) {
    field("purchaseCost", purchaseCost);
}

void CardsDataSO::Fields(RecordVisitor& field) {
    field("cardsData", cardsData);
    field("cardSlotsData", cardSlotsData);
}

// For types that must have a card: a miss throws, so the reference is valid on return.
const CardsData& CardsDataSO::GetCardData(CardType type) const {
    const auto card = std::ranges::find(cardsData, type, &CardsData::cardType);
    if (card == cardsData.end())
        throw std::out_of_range(fmt::format("There is no card of type {}", ToString(type)));
    return *card;
}

// For ids that may be unknown: a miss gives null, which the caller must check.
const CardsData* CardsDataSO::GetCardDataByIntId(int id) const {
    const auto card = std::ranges::find(cardsData, id, &CardsData::intId);
    return card == cardsData.end() ? nullptr : &*card;
}
