/*
 * Builds the button with its label and padlock in the same spot, of which `InitOpenStatus` shows
 * one, and a badge at the corner.
 */
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/tabs/SubButton.h"

void SubButton::BuildLayout() {
    _button = &GetNode().Add<ThemedButton>(ButtonColor::Purple);
    _label = &AddLabel(_button->Top(), "Label", Fill(), Theme::Outlined(32), std::string(ToString(_page)));
    _lockImage = &AddIcon(_button->Top(), "lock", Fill(6)).GetNode();
    _alertImage = &AddBadge(_button->Face(), At(Anchor::TopRight, {-16, -6}, {40, 40}));
}
