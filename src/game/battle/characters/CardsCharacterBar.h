#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

/// The icons of the cards that strengthen a unit, in one small row over its head, shown for a moment after it has left
/// its base.
class CardsCharacterBar : public Component {
public:
    /// The icons are as tall as the row, and together at most as wide, in hundredths of a world unit.
    CardsCharacterBar(Node& node, const std::vector<Picture>& cardSprites, Vec2 rowSize);

    void ShowCards();
    /// Hides the icons at once; before `ShowCards` it does nothing.
    void TurnOff();

private:
    Tween _showing;
};
