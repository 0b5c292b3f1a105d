#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

/// The icons of the cards that strengthen a unit, shown above it for a moment after it has left its base.
class CardsCharacterBar : public Component {
public:
    CardsCharacterBar(Node& node, const std::vector<Picture>& cardSprites);

    void ShowCards();
    /// Hides the icons at once; before `ShowCards` it does nothing.
    void TurnOff();

private:
    Tween _showing;
};
