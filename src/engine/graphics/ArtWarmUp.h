#pragma once

#include "engine/assets/Clip.h"
#include "engine/graphics/Sprite.h"

/// Has art rasterised ahead of its first use, a little on each drawn frame, and keeps it loaded. It shows nothing.
/// Put it on an active world node, scaled by as much as the camera will still zoom in.
class ArtWarmUp : public Drawable {
public:
    using Drawable::Drawable;

    /// `artScale` is the local units per SVG unit at which it will be shown.
    void Add(Picture picture, float artScale = WorldArtScale);
    void Add(const ClipHandle& clip, float artScale = WorldArtScale);

    void Draw(DrawContext& context) override;

private:
    struct Art {
        Picture picture;
        float scale;
    };

    std::vector<ClipHandle> _clips;
    std::vector<Art> _art;
    std::size_t _prepared = 0;
};
