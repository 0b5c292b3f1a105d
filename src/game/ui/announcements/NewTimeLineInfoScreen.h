#pragma once

#include "game/ui/announcements/AnnouncementScreen.h"

/// Introduces the timeline that the player has just reached.
class NewTimeLineInfoScreen : public AnnouncementScreen {
public:
    NewTimeLineInfoScreen(Node& node, const GameServices& services, ScreenType type)
        : AnnouncementScreen(node, services, type, Mood::Calm, "start.popup.next") {}

private:
    Story TellStory() const override;
    void OnNextClicked() override;
};
