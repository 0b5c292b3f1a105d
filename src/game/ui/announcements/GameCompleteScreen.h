#pragma once

#include "game/ui/announcements/AnnouncementScreen.h"

/// The end of the story, which leads to the timeline page.
class GameCompleteScreen : public AnnouncementScreen {
public:
    GameCompleteScreen(Node& node, const GameServices& services, ScreenType type)
        : AnnouncementScreen(node, services, type, Mood::Celebration, "popup.next") {}

private:
    Story TellStory() const override;
    void OnNextClicked() override;
};
