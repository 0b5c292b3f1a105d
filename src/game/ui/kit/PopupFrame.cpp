/*
 * Puts together the backdrop, the panel and the ribbon that popups share, and returns the panel
 * for the screen to fill.
 */
#include "game/ui/kit/PopupFrame.h"

#include "engine/widgets/TouchBlocker.h"
#include "game/ui/kit/LocalizedLabel.h"

PopupFrame AddPopupFrame(Node& screen, Vec2 panelSize, std::string titleKey) {
    screen.Create<Image>(std::string(PopupDimName), Fill(), Theme::Dim).GetNode().Add<TouchBlocker>();
    Node& panel = AddPanel(screen, Centered({0, 0}, panelSize)).GetNode();
    // For a panel 640 wide the ribbon is 412, or 524 with both tails, which leaves 58 on each
    // side.
    Label& title = AddRibbon(panel, At(Anchor::Top, {0, 4}, {panelSize.x - 228, 84}));
    if (!titleKey.empty())
        title.GetNode().Add<LocalizedLabel>(title, std::move(titleKey));
    return {panel, title};
}

Button& AddCloseButton(Node& panel) {
    return AddIconButton(panel, "CloseButton", At(Anchor::TopRight, {-6, -6}, {84, 84}), ButtonColor::Red, "cross");
}
