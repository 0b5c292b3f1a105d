/*
 * Moves one slide between the middle and either side, and shows its picture or its closed cover.
 * `Init` places it without animation; after that, `Show` and `Hide` slide it from wherever it
 * stands.
 */
#include "game/ui/main_menu/timeline/TimeLineSubScreenSlideView.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Image.h"
#include "game/ui/main_menu/timeline/TimeLineScreenSlideClosedContainer.h"

namespace {

constexpr float HideShowAnimationDuration = 0.35f;
/// A short screen cuts off the sky, not the figures.
constexpr Placement PicturePlacement = BottomBand(548);

} // namespace

TimeLineSubScreenSlideView::TimeLineSubScreenSlideView(Node& node, const Picture& picture, bool isLast)
    : Component(node),
      _openedContainer(node.Create<Image>("OpenedContainer", PicturePlacement, picture, ImageFit::Cover).GetNode()),
      _closedContainer(node.Create<TimeLineScreenSlideClosedContainer>("ClosedContainer", Fill(), isLast).GetNode()) {}

void TimeLineSubScreenSlideView::Init(bool isOpened, Place place) {
    // A slide still moving would drift off the place set here.
    GetNode().KillTweens();
    GetNode().SetX(XOf(place));
    SetActive(place == Place::Center);
    _openedContainer.SetActive(isOpened);
    _closedContainer.SetActive(!isOpened);
}

void TimeLineSubScreenSlideView::Show() {
    Node& node = GetNode();
    // An unfinished `Hide` has to be dropped first: it moves the same coordinate and ends by
    // switching the slide off.
    node.KillTweens();
    SetActive(true);
    node.Play(GameTime, MoveXTo(node, 0, HideShowAnimationDuration));
}

void TimeLineSubScreenSlideView::Hide(Place side) {
    Node& node = GetNode();
    node.KillTweens();
    // The slide stays active until it is out of view, otherwise it would vanish at once.
    node.Play(GameTime, MoveXTo(node, XOf(side), HideShowAnimationDuration).OnComplete([this] { SetActive(false); }));
}

float TimeLineSubScreenSlideView::XOf(Place place) const {
    // The enum's values serve as factors: a slide 660 wide stands at -660, 0 or 660.
    return GetNode().Size().x * static_cast<float>(place);
}
