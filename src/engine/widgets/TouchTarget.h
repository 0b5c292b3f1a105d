#pragma once

#include "engine/scene/Component.h"

/// Base of the components that take the touches in their node's rectangle, one to a node. Whatever has none lets
/// touches through. `TouchRouter` makes the calls.
class TouchTarget : public Component {
public:
    using Component::Component;

    /// A control is something to tap, as opposed to a surface. It swallows touches even while it is disabled, and
    /// its touch area grows to the size of a fingertip.
    virtual bool IsControl() const { return false; }

protected:
    friend class TouchRouter;

    /// A finger came down on it.
    virtual void OnPress() {}
    /// That finger moved, and is on it or off it.
    virtual void OnPressMoved(bool /*inside*/) {}
    /// That finger is gone; `tapped` when it was lifted on the target, with nothing in between.
    virtual void OnRelease(bool /*tapped*/) {}
};
