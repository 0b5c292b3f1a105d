#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Drawable.h"

/// A fill over the node's rectangle with a round hole in the middle.
class LoadingWipe : public Drawable {
public:
    using Drawable::Drawable;

    /// At 1 the hole just clears the corners, whatever the rectangle's shape; at 0 it is closed.
    float maskScale = 0;
    Color fillColor = Black;

    void Draw(DrawContext& context) override;
    /// Also in the first frames of the fade, when what lies beneath would barely show through: the new level's art
    /// then has those frames to be made in the background.
    bool Covers() const override { return maskScale <= 0 && fillColor.a >= 0.9f; }
};
