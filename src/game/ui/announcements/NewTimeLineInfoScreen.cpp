/*
 * Builds text keys from the timeline number, so timeline 2 reads `start.popup.body.timeline2`. The
 * button clears the saved flag for this popup and writes the save, then asks for a tutorial check
 * and closes.
 */
#include "game/ui/announcements/NewTimeLineInfoScreen.h"

#include "game/core/SaveData.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace {

/// In seconds.
constexpr float TutorialDelay = 0.3f;

} // namespace

AnnouncementScreen::Story NewTimeLineInfoScreen::TellStory() const {
    return {fmt::format("{} {}", Localize("timeline.screen.title"), TimeLineNumber()),
            Localize(fmt::format("start.popup.timeLineName.timeline{}", TimeLineNumber())),
            Localize(fmt::format("start.popup.body.timeline{}", TimeLineNumber()))};
}

void NewTimeLineInfoScreen::OnNextClicked() {
    Save().needShowTimeLineInfoPopup = false;
    WriteSave();
    _services.tutorialService.CheckTutorial(TutorialDelay);
    Close();
}
