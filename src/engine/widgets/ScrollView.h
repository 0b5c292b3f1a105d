#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/widgets/TouchTarget.h"

enum class ScrollAxis { None, Horizontal, Vertical };

/// A window, its node's rectangle, on a larger content that a finger drags. The content glides on when let go and
/// springs back from beyond its ends, on real time. A drag cancels the press of a button inside.
class ScrollView : public TouchTarget {
public:
    ScrollView(Node& node, ScrollAxis axis);

    Event<> DragBegan;
    /// A listener that moves the content itself calls `StopMovement`.
    Event<> DragEnded;

    /// Set its size along the axis, and build on it. A vertical one hangs from the top edge and is as wide as the
    /// view; any other starts at the left edge and is as tall as the view. Its position is 0 at the start.
    Node& Content() const { return _content; }
    ScrollAxis Axis() const { return _axis; }
    /// `None` holds the content still.
    void SetAxis(ScrollAxis axis);
    /// Ends gliding and springing back, until the next drag.
    void StopMovement();

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class TouchRouter;

    // Points are in canvas units.
    bool WantsDrag(Vec2 travel) const;
    void Catch();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void Wheel(float notches);

    // Offsets are the content's position along the axis.
    int AxisIndex() const { return _axis == ScrollAxis::Vertical ? 1 : 0; }
    float Offset() const;
    void SetOffset(float offset);
    float WithinEnds(float offset) const;
    float AlongAxis(Vec2 canvasPoint) const;
    void Glide(float seconds);

    Node& _content;
    ScrollAxis _axis;
    bool _dragging = false;
    /// The offset less the finger's place, when the drag began.
    float _grip = 0;
    float _lastOffset = 0;
    /// Units per second.
    float _velocity = 0;
};
