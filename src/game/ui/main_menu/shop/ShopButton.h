#pragma once

#include "game/ui/View.h"

/// Base of the shop's offers: a tile that shows a reward, with a button that asks for it.
class ShopButton : public View {
public:
    using View::View;

    Event<> OnBuyButtonPressedEvent;

    /// Draws the offer as the save now has it.
    virtual void ReInit() = 0;

protected:
    void SetButton(Button& button) { OnClick(button, std::cref(OnBuyButtonPressedEvent)); }

    Label* _rewardLabel = nullptr;
};
