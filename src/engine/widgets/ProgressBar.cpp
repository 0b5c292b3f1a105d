/*
 * Moves a fill and a trail toward one target without an update step. A change stores where both
 * stand and when it happened, and later reads work out their places from that and the clock.
 * Draw() paints the frame, then the empty part, the trail and the fill side by side.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Slices.h"

ProgressBar::ProgressBar(Node& node, ProgressBarStyle style) : Drawable(node), _style(std::move(style)) {}

void ProgressBar::UpdateBar(float current, float min, float max) {
    // A value of 30 between 20 and 60 gives 0.25. An empty or reversed range gives 0 and avoids
    // the division.
    const float target = max > min ? std::clamp((current - min) / (max - min), 0.0f, 1.0f) : 0;
    if (target == _target)
        return;
    // Both are read before the target and the time change, since they depend on them. The bar then
    // goes on from where it is seen, even in mid-move.
    _trailFrom = ShownTrail();
    _fillFrom = ShownFill();
    _target = target;
    _changedAt = GetRuntime().clock.Now(_style.timeBase);
}

void ProgressBar::SetFill(float share) {
    // With all three equal, the result is the same at any time, so the clock is not needed.
    _target = _fillFrom = _trailFrom = std::clamp(share, 0.0f, 1.0f);
}

float ProgressBar::ShownFill() const {
    return Toward(_fillFrom, 0, _style.fillSeconds);
}

float ProgressBar::ShownTrail() const {
    // The trail is kept from falling behind the fill, so a growing bar shows none.
    return std::max(ShownFill(), Toward(_trailFrom, _style.trailDelay, _style.trailSeconds));
}

float ProgressBar::Toward(float from, float delay, float seconds) const {
    const auto elapsed = static_cast<float>(GetRuntime().clock.Now(_style.timeBase) - _changedAt) - delay;
    // Coming first, this keeps a duration of 0 from reaching the division. With the default style,
    // the trail waits 0.3 seconds and arrives at 0.55.
    if (elapsed >= seconds)
        return _target;
    return elapsed <= 0 ? from : glm::mix(from, _target, Eased(Ease::OutQuad, elapsed / seconds));
}

void ProgressBar::Show() {
    _pendingHide.Kill();
    SetActive(true);
}

void ProgressBar::Hide(float delay) {
    _pendingHide.Kill();
    if (delay > 0)
        _pendingHide = GetNode().Play(_style.timeBase, Interval(delay).OnComplete([this] { SetActive(false); }));
    else
        SetActive(false);
}

void ProgressBar::Draw(DrawContext& context) {
    const Rect outer = GetNode().LocalRect();
    const Rect inner = outer.Grown(Vec2{-_style.frameWidth});
    const auto drawLayer = [&](const Rect& rect, float from, float to, Color color) {
        // Each layer is the full shape cut to its share, so its corners are not squeezed as the
        // share changes.
        DrawSlices(context, _style.shape, _style.shapeBorder, rect, {rect.At({from, 0}), rect.At({to, 1})}, color);
    };
    const float fill = ShownFill();
    const float trail = ShownTrail();
    if (_style.frameWidth > 0)
        drawLayer(outer, 0, 1, _style.frameColor);
    drawLayer(inner, trail, 1, _style.backColor);
    drawLayer(inner, fill, trail, _style.trailColor);
    drawLayer(inner, 0, fill, _style.frontColor);
}
