/*
 * Fills its node with a gift button and passes the button's clicks on as `OnOpenButtonPressed`, so
 * that its users need not know the button.
 */
#include "game/ui/main_menu/side_panels/DailyRewardWidgetView.h"

#include "game/ui/kit/Buttons.h"

DailyRewardWidgetView::DailyRewardWidgetView(Node& node) : Component(node) {
    auto& openButton = node.Create<ThemedButton>("OpenButton", Fill(), ButtonColor::Purple);
    AddIcon(openButton.Top(), "gift", Fill(0, 2, 0, 18));
    AddLabel(openButton.Face(), "Label", BottomBand(30, 6, 10), Theme::Outlined(26), "battle.daily_reward");
    _whileAlive += openButton.Clicked.Subscribe([this] { OnOpenButtonPressed(); });
}
