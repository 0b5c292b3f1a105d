#pragma once

#include "game/content/CardType.h"

#include <string>
#include <vector>

class RecordVisitor;

/// A card that betters one stat while it is equipped. Prices are in crystals.
struct CardsData {
    CardType cardType = CardType::None;
    /// The position of its record in the save.
    int intId = 0;
    int purchasePrice = 0;
    /// By the current level, which counts from 0.
    std::vector<int> lvlUpPrice;
    int maxLevel = 0;
    /// The enemy's global stage at which it is reached.
    int openStageId = 0;
    std::string iconLink;
    std::string titleLocalizationKey;
    /// Its {0} is the strength of the effect.
    std::string subTitleLocalizationKey;
    /// The address of the icon over the units that carry the card.
    std::string battleCardBarIcon;

    void Fields(RecordVisitor& field);
};

struct CardSlotData {
    /// Crystals.
    int purchaseCost = 0;

    void Fields(RecordVisitor& field);
};

/// The cards, and the slots that they are equipped in.
struct CardsDataSO {
    std::vector<CardsData> cardsData;
    std::vector<CardSlotData> cardSlotsData;

    void Fields(RecordVisitor& field);

    /// Throws `std::out_of_range` for a type that has no card.
    const CardsData& GetCardData(CardType type) const;
    /// Null when no card has the id.
    const CardsData* GetCardDataByIntId(int id) const;
};
