#pragma once

#include "engine/graphics/text/TextPainter.h"
#include "engine/scene/Drawable.h"

#include <optional>

/// A text in its node's rectangle. It wraps where it has the room and shrinks to fit, down to 70 %; a rectangle of no
/// size sets no limit. `<sprite name="x">` shows `art/emoji/x.svg` in the line.
///
/// Nothing is measured until the label is drawn or asked, so setting a text on every frame is cheap.
class Label : public Drawable {
public:
    Label(Node& node, std::string text, const TextStyle& style);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return _style.color; }
    /// The alpha also fades the outline and the sprites.
    void SetColor(Color color) { _style.color = color; }

    /// False when the text leaves its rectangle even at the smallest size, or when that rectangle leaves what the
    /// label is written on: the nearest button, field or framed box (a pill, a badge, a popup's sheet) at or above
    /// its node.
    bool Fits() const;
    /// Only whether the text stays in the label's own rectangle.
    bool TextFits() const { return Layout().fits; }
    /// What the text covers as it is shown, in the node's space.
    Rect TextRect() const;
    /// Where each letter of the text stands, and on which line.
    const TextLayout& Layout() const;

    void Draw(DrawContext& context) override;

private:
    std::string _text;
    TextStyle _style;
    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{0};
    TextPainter _painter;
};
