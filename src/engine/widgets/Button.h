#pragma once

#include "engine/base/Event.h"
#include "engine/tweens/Tweener.h"
#include "engine/widgets/TouchTarget.h"

/// Clicks when a finger that came down on it is lifted on it. It has no look of its own: build that on `Face`.
/// While it is not interactable, or is disabled, it still swallows touches.
class Button : public TouchTarget {
public:
    explicit Button(Node& node);

    Event<> Clicked;

    /// The child that fills the button and gives way under a finger, which leaves the node's own scale to the game.
    Node& Face() const { return _face; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether a tap would click now.
    bool CanClick() const { return _interactable && IsEnabled(); }
    bool IsControl() const override { return true; }

protected:
    void OnDisable() override;

private:
    void OnPress() override;
    void OnPressMoved(bool inside) override;
    void OnRelease(bool tapped) override;

    void ShowPushed(bool pushed);

    Node& _face;
    Tween _push;
    bool _interactable = true;
    bool _pressed = false;
    bool _shownPushed = false;
};
