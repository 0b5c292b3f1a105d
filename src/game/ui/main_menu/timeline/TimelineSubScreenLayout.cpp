/*
 * Builds the panel with its slides, dots, arrows and two alternative bottom texts, and fills the
 * pointers that the page logic works with. The number of slides follows the content: one for each
 * timeline, plus a closing one.
 */
#include "engine/widgets/Layouts.h"
#include "game/content/Content.h"
#include "game/core/ResourcesService.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/timeline/TimeLineSubScreenSlideView.h"
#include "game/ui/main_menu/timeline/TimelineSubScreen.h"

void TimelineSubScreen::BuildLayout() {
    Node& panel = AddPanel(AddFittedBox(GetNode(), {722, 890}, 820), Fill(0, 0, 0, 6)).GetNode();
    _titleLabel = &AddLabel(panel, "TitleLabel", TopBand(40, 20, 40), Theme::OnCream(28));
    _timeLineNameLabel = &AddLabel(panel, "TimeLineNameLabel", TopBand(62, 56, 40), Theme::Outlined(46, Theme::Gold));

    Node& viewport = AddFramedPicture(panel, "Slides", Fill(30, 128, 30, 190)).GetNode();
    // Slides wait one width to either side, so without clipping they would show beyond the frame
    // while moving.
    viewport.SetClipsChildren(true);
    viewport.Create<Image>("Backdrop", Fill(), Theme::Ink);
    Node& dots = panel.Create<RowLayout>("Dots", BottomBand(24, 30), 14).GetNode();
    // Content order becomes slide order, and `Init` uses the saved timeline id as an index into
    // it.
    for (const LevelTimeLine& timeLine : _services.content.timeLines.timeLines)
        AddSlide(viewport, dots, _services.resourcesService.LoadSprite(timeLine.uiSpriteLink, false), false);
    // Must be added last, since the page logic treats the highest index as the closing slide. It
    // has no picture of its own.
    AddSlide(viewport, dots, {}, true);

    constexpr Vec2 ArrowSize{112, 120};
    _backButton =
        &AddIconButton(panel, "BackButton", At(Anchor::BottomLeft, {84, 110}, ArrowSize), ButtonColor::Blue, "back");
    _nextButton =
        &AddIconButton(panel, "NextButton", At(Anchor::BottomRight, {-84, 110}, ArrowSize), ButtonColor::Blue, "next");

    // Shared by both bottom texts, which take turns in the same spot.
    constexpr Placement Bottom = BottomBand(124, 58, 150);
    _bottomNormalContainer = &panel.AddChild("BottomNormalContainer", Bottom);
    _titleDescriptionLabel = &AddLabel(*_bottomNormalContainer, "TitleDescriptionLabel", Fill(), Theme::OnCream(27));
    // Its text is set by key here, so the node is all that needs keeping.
    _bottomLastContainer =
        &AddLabel(panel, "BottomLastContainer", Bottom, Theme::OnCream(27), "timeline.more_to_come").GetNode();
}

// Adds a slide and its dot together, so one index serves both lists. The name takes the size
// before the push, so the first is `Slide0`. Slides start inactive until `Init` places them.
void TimelineSubScreen::AddSlide(Node& viewport, Node& dots, const Picture& picture, bool isLast) {
    const std::string name = fmt::format("Slide{}", _slideViews.size());
    _slideViews.push_back(&viewport.CreateInactive<TimeLineSubScreenSlideView>(name, Fill(), picture, isLast));
    _dots.push_back(&AddHalo(dots, Centered({0, 0}, {18, 18})));
}

void TimelineSubScreen::HighlightCurrentDot() {
    // Recolours every dot, so the one left behind fades without having to be remembered.
    for (Image* dot : _dots)
        dot->SetColor(dot == _dots[_currentSlideViewIndex] ? Theme::Red : WithAlpha(Theme::Brown, 0.3f));
}
