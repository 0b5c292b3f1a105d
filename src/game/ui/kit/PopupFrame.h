#pragma once

#include "game/ui/kit/Buttons.h"

/// The popup's dimmed backdrop, which stays while another popup covers it.
constexpr std::string_view PopupDimName = "Dim";

/// What every popup has: a dimmed backdrop that swallows touches, and a panel under a ribbon.
struct PopupFrame {
    /// The ribbon covers its top 50 units.
    Node& panel;
    Label& title;
};

/// Without a key, the popup sets the title itself. The panel may be up to 690 by 860.
PopupFrame AddPopupFrame(Node& screen, Vec2 panelSize, std::string titleKey = {});

/// The red cross on a panel's corner.
Button& AddCloseButton(Node& panel);
