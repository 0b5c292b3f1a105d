#pragma once

#include "game/ui/announcements/AnnouncementScreen.h"

/// Closes a timeline that is won, and sends the player on to the next.
class SwitchToNextTimeLineScreen : public AnnouncementScreen {
public:
    SwitchToNextTimeLineScreen(Node& node, const GameServices& services, ScreenType type)
        : AnnouncementScreen(node, services, type, Mood::Celebration, "finish.popup.next") {}

private:
    Story TellStory() const override;
    void OnNextClicked() override;
};
