#pragma once

#include "engine/scene/Component.h"

class DrawContext;

/// A component that shows something. A node draws its enabled drawables in order, then its children.
class Drawable : public Component {
public:
    using Component::Component;

    /// Adds geometry in the node's local space. It must not change the game: a headless run never calls it.
    virtual void Draw(DrawContext& context) = 0;
    /// Whether it hides the whole of its node's rectangle, so that what is drawn before it need only be readied.
    virtual bool Covers() const { return false; }
};
