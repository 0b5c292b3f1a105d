#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Drawable.h"

/// How a picture takes up a rectangle of another shape.
enum class ImageFit {
    Stretch,
    /// Whole and centred.
    KeepAspect,
    /// Over all of the rectangle, with what sticks out cut off.
    Cover
};

/// Keeps a picture's corners and stretches what lies between them. The border is in the picture's own units, and
/// shrinks evenly when the rectangle is too small for it.
struct NineSlice {
    float border = 0;
};

/// Which way a partly filled image grows.
enum class FillMethod {
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the top.
    Radial
};

/// A picture in its node's rectangle, or a plain colour when the picture is empty. It takes no touches.
class Image : public Drawable {
public:
    Image(Node& node, Color color);
    explicit Image(Node& node, Picture picture = {}, ImageFit fit = ImageFit::KeepAspect, Color color = White);
    Image(Node& node, Picture picture, NineSlice slice, Color color = White);

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = std::move(picture); }
    /// A picture that it may be given next, as when a page will show the stage after this one: each frame readies it
    /// on the workers for this rectangle, and holds it. Empty for none. Not for a nine-sliced image.
    void SetComingPicture(Picture picture) { _coming = std::move(picture); }
    /// Multiplies the picture.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    /// Drawn as a frame with kept corners: a box, a pill or a sheet that what lies on it should stay inside.
    bool IsFrame() const { return _slice.border > 0; }

    void Draw(DrawContext& context) override;

private:
    Picture _picture;
    Picture _coming;
    ImageFit _fit = ImageFit::Stretch;
    NineSlice _slice;
    Color _color = White;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};
