#include "engine/widgets/Label.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TouchTarget.h"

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

namespace {

const Node* ControlAround(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (const auto* target = at->Find<TouchTarget>(); target && target->IsControl())
            return at;
    return nullptr;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // Half a canvas unit, for the rounding of transforms.
    constexpr float Slack = 0.5f;
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Slack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Slack));
}

} // namespace

bool Label::Fits() const {
    if (!TextFits())
        return false;
    const Node* control = ControlAround(GetNode());
    return !control || Encloses(control->GlobalRect(), GetNode().GlobalRect());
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
