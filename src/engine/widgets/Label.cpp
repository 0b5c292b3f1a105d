#include "engine/widgets/Label.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"

Label::Label(Node& node, std::string text, const TextStyle& style)
    : Drawable(node), _text(std::move(text)), _style(style) {}

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _layout.reset();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style)
        _layout.reset();
}

Rect Label::TextRect() const {
    const Vec2 corner = GetNode().LocalRect().min;
    return {corner + Layout().bounds.min, corner + Layout().bounds.max};
}

void Label::Draw(DrawContext& context) {
    if (_text.empty() || _style.color.a <= 0)
        return;
    DrawContext fromCorner = context.Transformed({.origin = GetNode().LocalRect().min});
    _painter.Draw(fromCorner, GetScene().GetAssets(), Layout(), _style, GetRuntime().clock.Frame());
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GetNode().Size();
    if (std::exchange(_layoutBox, box) != box || !_layout)
        _layout = LayOutText(GetScene().GetAssets().GetFont(), _text, _style, box);
    return *_layout;
}
