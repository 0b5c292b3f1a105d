/*
 * Moves a side panel between its shown position and one beyond the edge. `Show` and `Hide` set
 * `_isShown` first, because `TargetX` depends on it, and `FinishSlide` then settles the position
 * and the active state.
 */
#include "game/ui/main_menu/side_panels/SidePanelView.h"

#include "engine/scene/NodeMotions.h"

namespace {

constexpr float AnimationDuration = 0.3f;
constexpr float HiddenExtraOffset = 50;

} // namespace

SidePanelView::SidePanelView(Node& node, SidePanelSide side)
    : Component(node), _side(side), _shownPositionX(node.Position().x) {}

bool SidePanelView::ApplyMode(SidePanelMode mode) {
    bool anyVisible = false;
    // `|=` does not stop at the first visible widget, so the mode reaches every one.
    for (SidePanelWidget* widget : _widgets)
        anyVisible |= widget->ApplyMode(mode);
    return anyVisible;
}

void SidePanelView::Show(bool instant) {
    _isShown = true;
    // Must precede the slide, which jumps to its end on an inactive node.
    SetActive(true);
    Slide(instant, Ease::OutCubic);
}

void SidePanelView::Hide(bool instant) {
    _isShown = false;
    Slide(instant, Ease::InCubic);
}

float SidePanelView::HiddenPositionX() const {
    // A panel 200 wide moves by 250: shown at 100, it hides at -150 on the left or 350 on the
    // right.
    const float distance = GetNode().Size().x + HiddenExtraOffset;
    return _shownPositionX + (_side == SidePanelSide::Left ? -distance : distance);
}

SidePanelWidget& SidePanelView::AddWidget(std::string name, const Placement& placement,
                                          SidePanelWidgetVisibility visibility) {
    return *_widgets.emplace_back(&GetNode().Create<SidePanelWidget>(std::move(name), placement, visibility));
}

void SidePanelView::OnDisable() {
    // A killed motion does not reach its end, so the position is set by hand.
    _moveTween.Kill();
    GetNode().SetX(TargetX());
}

void SidePanelView::Slide(bool instant, Ease ease) {
    Node& node = GetNode();
    _moveTween.Kill();
    if (instant || !node.IsActiveInScene()) {
        FinishSlide();
        return;
    }
    const Motion slide = MoveXTo(node, TargetX(), AnimationDuration, ease);
    _moveTween = node.Play(RealTime, slide.OnComplete([this] { FinishSlide(); }));
}

void SidePanelView::FinishSlide() {
    GetNode().SetX(TargetX());
    SetActive(_isShown);
}
