/*
 * Leafs through the slides with two arrows, keeping the title, dots and bottom text in step with
 * the current index. Slides before the current one wait on the left and later ones on the right;
 * `Init` sets this up and `TurnSlide` preserves it.
 */
#include "game/ui/main_menu/timeline/TimelineSubScreen.h"

#include "engine/widgets/Label.h"
#include "game/content/Content.h"
#include "game/core/SharedData.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/main_menu/timeline/TimeLineSubScreenSlideView.h"

using Place = TimeLineSubScreenSlideView::Place;

TimelineSubScreen::TimelineSubScreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    BuildLayout();
    OnClick(*_nextButton, [this] { TurnSlide(1); });
    OnClick(*_backButton, [this] { TurnSlide(-1); });
}

void TimelineSubScreen::Init() {
    const int id = _services.sharedData.CurrentTimeLineSaveData().timeLineId;
    // With three timelines there are four slides, 0 to 3. At id 1 the page opens on slide 1, with
    // 0 and 1 unlocked; a completed game opens on slide 3.
    _currentSlideViewIndex = Save().isGameCompleted ? LastIndex() : id;
    for (int i = 0; i <= LastIndex(); ++i) {
        const Place side = i < _currentSlideViewIndex ? Place::Left : Place::Right;
        _slideViews[i]->Init(i <= id, i == _currentSlideViewIndex ? Place::Center : side);
    }
    OnSwitchSlides();
}

void TimelineSubScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &TimelineSubScreen::UpdateLocalization);
}

void TimelineSubScreen::TurnSlide(int step) {
    const int target = _currentSlideViewIndex + step;
    if (target < 0 || target > LastIndex())
        return;
    // Going forward, the old slide leaves to the left while the next comes in from the right,
    // where it was waiting.
    _slideViews[_currentSlideViewIndex]->Hide(step > 0 ? Place::Left : Place::Right);
    _currentSlideViewIndex = target;
    _slideViews[target]->Show();
    OnSwitchSlides();
}

void TimelineSubScreen::OnSwitchSlides() {
    const bool isLast = _currentSlideViewIndex == LastIndex();
    _nextButton->SetActive(!isLast);
    _backButton->SetActive(_currentSlideViewIndex != 0);
    _bottomNormalContainer->SetActive(!isLast);
    _bottomLastContainer->SetActive(isLast);
    HighlightCurrentDot();
    UpdateLocalization();
}

void TimelineSubScreen::UpdateLocalization() {
    // The index starts at 0, the number shown at 1.
    _titleLabel->SetText(fmt::format("{} {}", Localize("timeline.screen.title"), _currentSlideViewIndex + 1));
    // The last slide has no entry in the content, so this must return before the lookup. The
    // description keeps its old text, unseen in the hidden container.
    if (_currentSlideViewIndex == LastIndex()) {
        _timeLineNameLabel->SetText(Localize("timeline.unwritten"));
        return;
    }
    const std::string& key = _services.content.timeLines.timeLines[_currentSlideViewIndex].localizationKey;
    _timeLineNameLabel->SetText(Localize(key));
    _titleDescriptionLabel->SetText(Localize(key + ".description"));
}
