/*
 * Shows a hint on a control, but only while a tap would get through to it. Show stores the target
 * and picks the frame or the bubble, leaving the view transparent; the next OnUpdate fits it to
 * the target and fades it in. OnUpdate then repeats the test, so the hint comes and goes by itself
 * until Hide.
 */
#include "game/ui/guidance/TutorialHintView.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

TutorialHintView::TutorialHintView(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    _whileAlive += services.localization.Changed.Subscribe(this, &TutorialHintView::LocalizeBubble);
    SetUpdating(true);
}

void TutorialHintView::Show(Node& target, TutorialHintType hintType, const std::string& bubbleMessageKey) {
    // Clears `_isDrawn`, so that a new target fades in afresh even if the previous hint was still
    // up.
    Hide();
    _target = target;
    _bubbleMessageKey = bubbleMessageKey;
    LocalizeBubble();
    _frameTutorContainer->SetActive(hintType == TutorialHintType::Frame);
    _bubbleTutorContainer->SetActive(hintType == TutorialHintType::Bubble);
    SetActive(true);
}

void TutorialHintView::Hide() {
    SetDrawn(false);
    SetActive(false);
}

void TutorialHintView::OnUpdate() {
    const bool inReach = IsTargetInReach();
    if (inReach)
        FitTo(_target->GlobalRect());
    // Only on a change, since SetDrawn restarts the fade from zero opacity.
    if (inReach != _isDrawn)
        SetDrawn(inReach);
}

bool TutorialHintView::IsTargetInReach() const {
    if (!_target || !_target->IsActiveInScene())
        return false;
    const auto* button = dynamic_cast<Button*>(TouchRouter(GetScene()).HitTest(_target->GlobalRect().Center()));
    return button && button->CanClick() && button->GetNode().IsWithin(*_target);
}

void TutorialHintView::SetDrawn(bool isDrawn) {
    _isDrawn = isDrawn;
    Node& node = GetNode();
    node.KillTweens();
    node.SetOpacity(0);
    node.SetTakesTouches(isDrawn);
    if (isDrawn)
        node.Play(RealTime, FadeTo(node, 1, FadeSeconds));
}

void TutorialHintView::LocalizeBubble() {
    // The key is empty until the first Show, and the language may change before that.
    if (!_bubbleMessageKey.empty())
        _bubbleTutorLabel->SetText(Localize(_bubbleMessageKey));
}
