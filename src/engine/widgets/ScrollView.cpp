/*
 * Moves a content node along one axis by finger, wheel or momentum. Between BeginDrag and EndDrag,
 * Drag places the content and OnUpdate measures its speed. After that, Glide spends the speed and
 * pulls the content back inside its ends, until it rests and updating stops.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Scene.h"

namespace {

/// How far a finger travels, in canvas units, before its press becomes a drag.
constexpr float DragThreshold = 14;
// How far one notch moves the content.
constexpr float WheelStep = 110;
/// The share of the view's length that the content can be pulled past an end.
constexpr float LongestPull = 0.4f;
/// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.5f;
// Replaces the glide's friction beyond an end, so that momentum dies quickly there.
constexpr float OvershootFriction = 30;
// How fast the distance past an end shrinks.
constexpr float SpringRate = 12;
// The higher it is, the sooner the measured speed forgets earlier frames.
constexpr float VelocityMemory = 25;
/// Units per second.
constexpr float RestingSpeed = 8;

Placement ContentPlacement(ScrollAxis axis) {
    return axis == ScrollAxis::Vertical ? Placement{Anchor::TopLeft, Anchor::TopRight, Anchor::Top}
                                        : Placement{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
}

} // namespace

ScrollView::ScrollView(Node& node, ScrollAxis axis)
    : TouchTarget(node), _content(node.AddChild("Content", ContentPlacement(axis))), _axis(axis) {
    node.SetClipsChildren(true);
}

void ScrollView::SetAxis(ScrollAxis axis) {
    if (std::exchange(_axis, axis) != axis)
        StopMovement();
}

void ScrollView::StopMovement() {
    _velocity = 0;
    // A drag under way still needs updates to measure its speed.
    SetUpdating(_dragging);
}

void ScrollView::OnUpdate() {
    const float seconds = GetRuntime().clock.Delta(RealTime);
    if (seconds <= 0)
        return;
    if (_dragging) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // Weighs by time, not by frame: at 1/60 of a second about 0.66 of the old value stays, and
        // less after a longer frame. A finger that stops before lifting thus lets the speed fade.
        _velocity = glm::mix(speed, _velocity, std::exp(-VelocityMemory * seconds));
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float inside = WithinEnds(offset);
    // Only the part past an end decays: 100 units shrink to about 30 in a tenth of a second.
    const float overshoot = (offset - inside) * std::exp(-SpringRate * seconds);
    _velocity *= std::exp(-(overshoot == 0 ? GlideFriction : OvershootFriction) * seconds);
    // The overshoot times the rate is the speed of the return, so both motions must be slow. That
    // allows about 0.67 units past an end, which the snap to the inside then removes.
    const bool rests = std::abs(_velocity) < RestingSpeed && std::abs(overshoot) * SpringRate < RestingSpeed;
    SetOffset(rests ? inside : inside + overshoot);
    if (rests)
        StopMovement();
}

void ScrollView::OnDisable() {
    if (std::exchange(_dragging, false) || _velocity != 0)
        SetOffset(WithinEnds(Offset()));
    _velocity = 0;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return IsEnabled() && !_dragging && _axis != ScrollAxis::None && std::abs(travel[AxisIndex()]) > DragThreshold;
}

// Leaves updating as it is, so content caught while springing back still returns to its end until
// a drag begins.
void ScrollView::Catch() {
    _velocity = 0;
}

void ScrollView::BeginDrag(Vec2 point) {
    _dragging = true;
    _lastOffset = Offset();
    _grip = Offset() - AlongAxis(point);
    SetUpdating(true);
    DragBegan();
}

void ScrollView::Drag(Vec2 point) {
    if (!_dragging || _axis == ScrollAxis::None)
        return;
    // The grip keeps the content from jumping to the finger: an offset of 50 gripped at 20 stores
    // 30, and a finger at 25 then asks for 55.
    const float wanted = _grip + AlongAxis(point);
    const float inside = WithinEnds(wanted);
    const float pull = wanted - inside;
    const float limit = std::max(GetNode().Size()[AxisIndex()] * LongestPull, 1.0f);
    // Past an end the content starts at half the finger's pace and nears the limit without
    // reaching it. In a view 500 long the limit is 200, and a pull of 100 shows as 100 * 200 / 500
    // = 40.
    SetOffset(inside + pull * limit / (std::abs(pull) + 2 * limit));
}

void ScrollView::EndDrag() {
    // Cleared before the listeners run, so that StopMovement called by one also ends the updates.
    if (std::exchange(_dragging, false))
        DragEnded();
}

// A notch is a short drag to the listeners, so that one that snaps the content is not bypassed.
void ScrollView::Wheel(float notches) {
    if (!IsEnabled() || _dragging || _axis == ScrollAxis::None)
        return;
    DragBegan();
    StopMovement();
    // Going toward the end raises a vertical offset but lowers a horizontal one, so the sign
    // differs for the same notch.
    const float towardStart = _axis == ScrollAxis::Vertical ? -1 : 1;
    SetOffset(WithinEnds(Offset() + towardStart * notches * WheelStep));
    DragEnded();
}

float ScrollView::Offset() const {
    return _content.Position()[AxisIndex()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content.Position();
    position[AxisIndex()] = offset;
    _content.SetPosition(position);
}

float ScrollView::WithinEnds(float offset) const {
    // Content of 900 in a view of 500 hides 400, so it ranges from 0 to 400 vertically or from
    // -400 to 0 horizontally. Content shorter than the view stays at 0.
    const float hidden = std::max((_content.Size() - GetNode().Size())[AxisIndex()], 0.0f);
    return _axis == ScrollAxis::Vertical ? std::clamp(offset, 0.0f, hidden) : std::clamp(offset, -hidden, 0.0f);
}

float ScrollView::AlongAxis(Vec2 canvasPoint) const {
    return (GetNode().GlobalTransform().Inverse() * canvasPoint)[AxisIndex()];
}
