#pragma once

#include "game/content/CardType.h"

/// What can be chosen on the cards page: a card or a slot.
class IChosableCardsScreenEntity {
public:
    virtual ~IChosableCardsScreenEntity() = default;

    /// Shows or hides the frame.
    virtual void SetChosenStatus(bool isChosen) = 0;
    /// `None` for an empty slot.
    virtual CardType CurrentCardType() const = 0;
};
