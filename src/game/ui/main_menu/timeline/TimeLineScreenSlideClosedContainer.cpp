/*
 * Draws the cover of a timeline that is out of reach, over a starry sky that fills the slide. Both
 * variants are built once and then move by themselves through looping motions on game time.
 */
#include "game/ui/main_menu/timeline/TimeLineScreenSlideClosedContainer.h"

#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/LoopingMotion.h"

namespace {

void AddVoid(Node& slide) {
    Node& swirl =
        slide.Create<Image>("VoidImage", Centered({0, 0}, {640, 640}), UiPicture(slide, "timeline/void")).GetNode();
    // Each loop adds to the last: 0 to -180 degrees in 5 seconds, then on to -360, a full turn in
    // 10 without a jump back.
    swirl.Add<LoopingMotion>(GameTime, RotateBy(swirl, -180, 5, Ease::Linear), Motion::LoopType::Incremental);
    // A child of the slide and not of the swirl, so it stays upright.
    AddIcon(slide, "lock", Centered({0, 0}, {130, 130}));
}

void AddComingSoonSign(Node& slide) {
    // It swings about the star it hangs from.
    constexpr Placement Hanging{.pivot = {0.5f, 0.88f}, .position = {-24, 176}, .size = {460, 420}};
    Node& sign = slide.Create<Image>("ComingSoonImage", Hanging, UiPicture(slide, "timeline/sign")).GetNode();
    AddLabel(sign, "Label", Centered({0, -82}, {360, 170}), Theme::Outlined(62, Theme::Gold), "timeline.coming_soon");
    // The swing starts from this angle: 10 degrees down to 5 in 2 seconds, then back again.
    sign.SetRotation(10);
    sign.Add<LoopingMotion>(GameTime, RotateBy(sign, -5, 2, Ease::InOutQuad), Motion::LoopType::Yoyo);
}

} // namespace

TimeLineScreenSlideClosedContainer::TimeLineScreenSlideClosedContainer(Node& node, bool isLast) : Component(node) {
    node.Create<Image>("Sky", Fill(), UiPicture(node, "timeline/stars"), ImageFit::Cover);
    if (isLast)
        AddComingSoonSign(AddFittedBox(node, {520, 470}));
    else
        AddVoid(node);
}
