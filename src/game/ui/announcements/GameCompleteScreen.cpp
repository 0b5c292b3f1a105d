/*
 * Tells the same texts whatever the timeline, and on the button closes itself before it asks for
 * the timeline screen.
 */
#include "game/ui/announcements/GameCompleteScreen.h"

#include "game/signals/ScreenSignals.h"

AnnouncementScreen::Story GameCompleteScreen::TellStory() const {
    return {Localize("game_complete.title"), Localize("game_complete.headline"), Localize("game_complete.body")};
}

void GameCompleteScreen::OnNextClicked() {
    Close();
    Fire<OpenTimeLineScreenSignal>();
}
