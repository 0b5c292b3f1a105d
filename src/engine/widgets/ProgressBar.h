#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Drawable.h"
#include "engine/tweens/Tweener.h"

struct ProgressBarStyle {
    /// A white picture that gives every layer its shape, cut in nine at `shapeBorder`; empty for plain boxes.
    Picture shape;
    float shapeBorder = 0;
    Color frameColor = Black;
    /// In the node's units, inside its rectangle.
    float frameWidth = 0;
    Color backColor = Black;
    Color trailColor = White;
    Color frontColor = White;
    float fillSeconds = 0.12f;
    float trailDelay = 0.3f;
    float trailSeconds = 0.25f;
    TimeBase timeBase = TimeBase::Game;
};

/// A bar that fills its node's rectangle from the left. What it loses lingers for a moment as a trail.
/// It is one component with no children, and works out its animation from the clock only when it is drawn.
class ProgressBar : public Drawable {
public:
    ProgressBar(Node& node, ProgressBarStyle style);

    /// Moves to the share that `current` has of the range; an empty range counts as 0.
    virtual void UpdateBar(float current, float min, float max);
    /// At once, from 0 to 1.
    void SetFill(float share);
    /// Where the bar is, or is going.
    float FillAmount() const { return _target; }
    float ShownFill() const;
    float ShownTrail() const;

    const ProgressBarStyle& Style() const { return _style; }
    void SetFrontColor(Color color) { _style.frontColor = color; }
    void SetBackColor(Color color) { _style.backColor = color; }

    /// Activates the node, and calls off a pending `Hide`.
    void Show();
    /// Deactivates the node, at once or after seconds of the bar's time base.
    void Hide(float delay = 0);

    void Draw(DrawContext& context) override;

private:
    float Toward(float from, float delay, float seconds) const;

    ProgressBarStyle _style;
    float _target = 1;
    float _fillFrom = 1;
    float _trailFrom = 1;
    double _changedAt = 0;
    Tween _pendingHide;
};
