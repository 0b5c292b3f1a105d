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
    /// Only the rough draft of a large picture, which stands in on its first frame while the workers make it at the
    /// size shown: for a picture that may come at any size, and would take too much memory to keep at that size.
    void AddDraft(Picture picture);

    void Draw(DrawContext& context) override;

private:
    struct Art {
        Picture picture;
        /// Zero for only the draft.
        float scale;
    };

    std::vector<ClipHandle> _clips;
    std::vector<Art> _art;
    std::size_t _prepared = 0;
};
