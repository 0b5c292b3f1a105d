/*
 * Fills a story popup afresh on each `Show`: the picture comes from the saved timeline, the texts
 * from the subclass's `TellStory`. A language change rewrites the texts alone.
 */
#include "game/ui/announcements/AnnouncementScreen.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/content/Content.h"
#include "game/core/ResourcesService.h"
#include "game/core/SaveData.h"
#include "game/signals/RefreshSignals.h"

AnnouncementScreen::AnnouncementScreen(Node& node, const GameServices& services, ScreenType type, Mood mood,
                                       std::string buttonKey)
    : ScreenBase(node, services, type) {
    // The layout comes first, since it sets `_nextButton`. `OnNextClicked` is pure virtual here,
    // but runs only on a click, when the subclass is complete.
    BuildLayout(mood, std::move(buttonKey));
    OnClick(*_nextButton, this, &AnnouncementScreen::OnNextClicked);
}

void AnnouncementScreen::Show(bool instant) {
    const LevelTimeLine& timeLine = _services.content.timeLines.timeLines.at(Save().currentTimeLineId);
    _timeLineImage->SetPicture(_services.resourcesService.LoadSprite(timeLine.uiSpriteLink, true));
    UpdateLabels();
    ScreenBase::Show(instant);
}

int AnnouncementScreen::TimeLineNumber() const {
    // Saved ids count from 0, so id 0 is timeline 1.
    return Save().currentTimeLineId + 1;
}

void AnnouncementScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &AnnouncementScreen::UpdateLabels);
}

void AnnouncementScreen::UpdateLabels() {
    const Story story = TellStory();
    _titleLabel->SetText(story.title);
    _headlineLabel->SetText(story.headline);
    _messageLabel->SetText(story.message);
}
