/*
 * Builds the right panel around one place for the menu mode and puts the gift on that place's
 * node. The place decides on visibility, and the gift reports the presses.
 */
#pragma once

#include "game/ui/main_menu/side_panels/DailyRewardWidgetView.h"
#include "game/ui/main_menu/side_panels/SidePanelView.h"

/// Carries the daily reward's button, in the menu only.
class RightSidePanelView : public SidePanelView {
public:
    explicit RightSidePanelView(Node& node)
        : SidePanelView(node, SidePanelSide::Right),
          _dailyRewardPlace(AddWidget("DailyRewardWidget", Fill(), SidePanelWidgetVisibility::MainMenu)),
          _dailyRewardWidgetView(_dailyRewardPlace.GetNode().Add<DailyRewardWidgetView>()) {}

    SidePanelWidget& DailyRewardPlace() const { return _dailyRewardPlace; }
    DailyRewardWidgetView& DailyRewardWidget() const { return _dailyRewardWidgetView; }

private:
    // Must stay declared before the gift's view, which is initialized from it.
    SidePanelWidget& _dailyRewardPlace;
    DailyRewardWidgetView& _dailyRewardWidgetView;
};
