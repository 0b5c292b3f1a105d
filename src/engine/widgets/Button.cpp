/*
 * Turns a press, its moves and its release into at most one click, and shrinks the face while the
 * finger is over it.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/NodeMotions.h"

namespace {

constexpr float PushedScale = 0.93f;
constexpr float PushSeconds = 0.06f;
constexpr float SpringSeconds = 0.16f;

} // namespace

Button::Button(Node& node) : TouchTarget(node), _face(node.AddChild("Face", Fill())) {}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a press in progress without a click, so becoming interactable again before the finger
    // lifts does not revive it.
    if (!interactable)
        OnRelease(false);
}

void Button::OnDisable() {
    _pressed = false;
    if (std::exchange(_shownPushed, false) || _push.IsActive())
        _face.SetScale(1);
    _push.Kill();
}

void Button::OnPress() {
    _pressed = CanClick();
    ShowPushed(_pressed);
}

void Button::OnPressMoved(bool inside) {
    ShowPushed(_pressed && inside);
}

void Button::OnRelease(bool tapped) {
    ShowPushed(false);
    // The flag is cleared before listeners run, so one that disables the button finds no press
    // left.
    if (std::exchange(_pressed, false) && tapped)
        Clicked();
}

void Button::ShowPushed(bool pushed) {
    if (std::exchange(_shownPushed, pushed) == pushed)
        return;
    _push.Kill();
    _push = _face.Play(RealTime, pushed ? ScaleTo(_face, PushedScale, PushSeconds)
                                        : ScaleTo(_face, 1.0f, SpringSeconds, Ease::OutBack));
}
