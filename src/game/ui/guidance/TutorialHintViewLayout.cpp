/*
 * Builds the frame, the hand and the bubble once, as children of the view's node. FitTo then
 * resizes and moves that node, which carries the frame and bubble along, and places the hand
 * itself.
 */
#include "engine/scene/Scene.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/PointingHand.h"

namespace {

/// A target nearer than this to the bottom of the screen has the hand above it.
constexpr float RoomForHand = 120;
constexpr Vec2 BubbleSize{430, 104};
constexpr float BubbleGap = 30;

} // namespace

void TutorialHintView::BuildLayout() {
    Node& node = GetNode();

    _frameTutorContainer = &node.AddChild("FrameTutorContainer", Fill());
    Node& frame = AddOutline(*_frameTutorContainer, "Frame", Fill(-6)).GetNode();
    AddPulse(frame, 1.15f, 1);
    _handHolder = &AddPointingHand(*_frameTutorContainer);

    // The offset is to the bubble's centre: 30 + 430 / 2 = 245, which leaves 30 units between it
    // and the target.
    _bubbleTutorContainer =
        &node.AddChild("BubbleTutorContainer", At(Anchor::Right, {BubbleGap + BubbleSize.x / 2, 42}, BubbleSize));
    Node& bubble = *_bubbleTutorContainer;
    AddTile(bubble, "Back", Fill(), Theme::Cream);
    bubble.Create<Image>("Tail", At(Anchor::Left, {-10, -10}, {36, 48}), UiPicture(node, "guidance/bubble_tail"));
    _bubbleTutorLabel = &AddLabel(bubble, "BubbleTutorLabel", Fill(22, 12, 40, 12), Theme::OnCream(30));
    _bubbleCloseButton = &AddIconButton(bubble, "BubbleCloseButton", At(Anchor::TopRight, {-8, -6}, {66, 70}),
                                        ButtonColor::Red, "cross");
}

void TutorialHintView::FitTo(const Rect& target) {
    GetNode().SetSize(target.Size());
    GetNode().SetGlobalPosition(target.Center());

    const bool fromAbove = target.min.y - GetScene().Canvas().LocalRect().min.y < RoomForHand;
    // For a target 200 by 100, the fingertip lies 30 right of the centre and 34 above or below it,
    // 16 inside the edge. The negative y scale turns the hand over when it is above, and the tilt
    // changes sign with it.
    const float side = fromAbove ? 1 : -1;
    _handHolder->SetPosition({target.Size().x * 0.15f, side * (target.Size().y / 2 - 16)});
    _handHolder->SetScale({1, -side});
    _handHolder->SetRotation(-side * 18);
}
