/*
 * Picks only the body text by timeline number, and on the button closes before it signals the
 * switch to the next timeline.
 */
#include "game/ui/announcements/SwitchToNextTimeLineScreen.h"

#include "game/signals/FlowSignals.h"

AnnouncementScreen::Story SwitchToNextTimeLineScreen::TellStory() const {
    return {Localize("finish.popup.title"), Localize("finish.popup.headline"),
            Localize(fmt::format("finish.popup.body.timeline{}", TimeLineNumber()))};
}

void SwitchToNextTimeLineScreen::OnNextClicked() {
    Close();
    Fire<SwitchToNextTimelineSignal>();
}
