#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Drawable.h"

/// World units per SVG unit.
inline constexpr float WorldArtScale = 0.01f;

/// Shows a picture in the world, with its pivot at the node's origin.
class Sprite : public Drawable {
public:
    explicit Sprite(Node& node, Picture picture = {}, Color tint = White)
        : Drawable(node), _picture(std::move(picture)), _tint(tint) {}

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = std::move(picture); }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Mirrors the picture about its pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    /// Local units per SVG unit; `WorldArtScale` at first.
    void SetArtScale(float scale) { _artScale = scale; }
    /// Of the view box, in local units.
    Vec2 Size() const { return _picture.Size() * _artScale; }

    void Draw(DrawContext& context) override;

private:
    Picture _picture;
    Color _tint;
    float _artScale = WorldArtScale;
    bool _flipX = false;
};
