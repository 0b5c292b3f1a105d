/*
 * Turns a horizontal scroll view into a pager by moving its content left by whole page widths.
 * Button taps, finished drags, width changes and hiding all go through SetPage, which clamps the
 * index, moves the content and refreshes the arrows and dots. Until Init gives a page count,
 * SetPage does nothing.
 */
#include "game/ui/main_menu/cards/CardsPagesScroller.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Amounts.h"
#include "game/ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

constexpr float SnapDuration = 0.3f;
constexpr float DotSize = 24;
constexpr float DotSpacing = 16;

} // namespace

CardsPagesScroller::CardsPagesScroller(Node& node, const Controls& controls)
    : Component(node), _scrollView(node.Add<ScrollView>(ScrollAxis::Horizontal)), _controls(controls) {
    SetLaysOut();
    controls.dotsParent.Add<RowLayout>(DotSpacing);
    _whileAlive += controls.backButton.Clicked.Subscribe([this] { SetPage(_currentPage - 1, true); });
    _whileAlive += controls.nextButton.Clicked.Subscribe([this] { SetPage(_currentPage + 1, true); });
    // A new drag ends a running snap, which would otherwise pull the content against the finger.
    _whileAlive += _scrollView.DragBegan.Subscribe(this, &CardsPagesScroller::KillSnap);
    _whileAlive += _scrollView.DragEnded.Subscribe(this, &CardsPagesScroller::SnapToNearestPage);
}

void CardsPagesScroller::Init(int pageCount) {
    _pageCount = std::max(0, pageCount);
    _currentPage = 0;
    _scrollView.SetAxis(_pageCount > 1 ? ScrollAxis::Horizontal : ScrollAxis::None);
    // The dots come first, because ResizeContent reaches UpdateChrome through SetPage, and that
    // indexes _dots up to the new page count.
    RebuildDots();
    ResizeContent();
    // Needed for a count of 0, when SetPage returns before it refreshes the chrome.
    UpdateChrome();
}

void CardsPagesScroller::SetPage(int pageIndex, bool animate) {
    if (_pageCount == 0)
        return;

    _currentPage = std::clamp(pageIndex, 0, _pageCount - 1);
    // Page 2 at a width of 600 puts the content at -1200.
    const float x = -GetPageWidth() * static_cast<float>(_currentPage);
    // Both a leftover tween and the view's own momentum would carry the content away from the page
    // set here.
    KillSnap();
    _scrollView.StopMovement();
    if (animate)
        Content().Play(RealTime, MoveXTo(Content(), x, SnapDuration, Ease::OutCubic));
    else
        Content().SetX(x);
    UpdateChrome();
}

Node& CardsPagesScroller::Content() const {
    return _scrollView.Content();
}

void CardsPagesScroller::OnLayout() {
    // Resizing jumps to the page without animation, so doing it on a layout that keeps the width
    // would cut a snap short.
    if (GetPageWidth() != _sizedFor)
        ResizeContent();
}

// A snap that was merely stopped would greet the next showing with half of two pages.
void CardsPagesScroller::OnDisable() {
    SetPage(_currentPage, false);
}

void CardsPagesScroller::ResizeContent() {
    _sizedFor = GetPageWidth();
    Content().SetSize({_sizedFor * static_cast<float>(_pageCount), 0});
    SetPage(_currentPage, false);
}

void CardsPagesScroller::SnapToNearestPage() {
    // The width is 0 before the first layout and cannot be divided by. At a width of 600, an x of
    // -850 gives 1.42 and snaps to page 1.
    if (GetPageWidth() > 0)
        SetPage(RoundToInt(-Content().Position().x / GetPageWidth()), true);
}

void CardsPagesScroller::RebuildDots() {
    _controls.dotsParent.DestroyChildren();
    _dots.clear();
    for (int page = 0; page < _pageCount; ++page)
        _dots.push_back(
            &_controls.dotsParent.Create<Image>(fmt::format("Dot_{}", page), Centered({0, 0}, Vec2{DotSize})));
}

void CardsPagesScroller::UpdateChrome() {
    _controls.backButton.SetActive(_currentPage > 0);
    _controls.nextButton.SetActive(_currentPage < _pageCount - 1);
    _controls.dotsParent.SetActive(_pageCount > 1);
    for (int page = 0; page < _pageCount; ++page)
        _dots[page]->SetPicture(UiPicture(GetNode(), page == _currentPage ? "frames/dot_full" : "frames/dot_empty"));
}
