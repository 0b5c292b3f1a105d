/*
 * Holds the link between the gift's press and the reward screen, which lasts from `Init` to
 * `Dispose`.
 */
#pragma once

#include "game/ui/GameServices.h"
#include "game/ui/main_menu/side_panels/RightSidePanelView.h"
#include "game/ui/main_menu/side_panels/SidePanelController.h"

/// Ties the right panel's gift to the daily reward.
class RightSidePanelController : public SidePanelController<RightSidePanelView> {
public:
    RightSidePanelController(RightSidePanelView& view, const GameServices& services)
        : SidePanelController(view), _services(services) {}

    void Init() override;
    // Drops only the press; the availability condition stays on the widget, and `Init` replaces
    // it.
    void Dispose() override { _openPressed.Reset(); }

private:
    void OnDailyRewardButtonPressed();

    const GameServices& _services;
    Subscription _openPressed;
};
