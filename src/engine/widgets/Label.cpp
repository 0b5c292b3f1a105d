/*
 * Holds a text and its style, and lays them out only when the result is needed. A changed text or
 * style drops the cached layout, and Layout() rebuilds it when it is missing or the node's size
 * has changed. Drawing, measuring and the fit checks all read that one result.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TouchTarget.h"

#include <algorithm>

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

bool Encloses(const Rect& outer, const Rect& inner) {
    // Half a canvas unit, for the rounding of transforms.
    constexpr float Slack = 0.5f;
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Slack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Slack));
}

bool IsFrame(const Node& node) {
    const auto* image = node.Find<Image>();
    return image && image->IsFrame();
}

/// A button or a field, a framed box, or a node with a frame that fills it among its children, as a banner's band.
bool IsControlOrFrame(const Node& node) {
    if (const auto* target = node.Find<TouchTarget>(); target && target->IsControl())
        return true;
    if (IsFrame(node))
        return true;
    // The frame may be a child instead of the node's own image. It counts only if it encloses the
    // whole node, so a small framed picture beside the label does not.
    return std::ranges::any_of(node.Children(), [&](const Node* child) {
        return IsFrame(*child) && Encloses(child->GlobalRect(), node.GlobalRect());
    });
}

/// The nearest button, field, box or pill at or above the label's node.
const Node* ControlAround(const Node& node) {
    // The search starts at the label's own node, so a frame there is taken before a button further
    // up.
    for (const Node* at = &node; at; at = at->Parent())
        if (IsControlOrFrame(*at))
            return at;
    return nullptr;
}

} // namespace

bool Label::Fits() const {
    if (!TextFits())
        return false;
    const Node* control = ControlAround(GetNode());
    // Compares the label's rectangle, not its text, with the control; TextFits() has already dealt
    // with the text.
    return !control || Encloses(control->GlobalRect(), GetNode().GlobalRect());
}

Rect Label::TextRect() const {
    const Vec2 corner = GetNode().LocalRect().min;
    return {corner + Layout().bounds.min, corner + Layout().bounds.max};
}

void Label::Draw(DrawContext& context) {
    // Returning before Layout() spares an empty or fully transparent label the measuring.
    if (_text.empty() || _style.color.a <= 0)
        return;
    // The layout counts from the rectangle's min corner, so the origin moves there; TextRect()
    // adds the same corner.
    DrawContext fromCorner = context.Transformed({.origin = GetNode().LocalRect().min});
    _painter.Draw(fromCorner, GetScene().GetAssets(), Layout(), _style, GetRuntime().clock.Frame());
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GetNode().Size();
    // The exchange comes first so that the size is recorded even when the layout is missing. In
    // the other order, a rebuild could leave the old size behind and the next call would lay out
    // again.
    if (std::exchange(_layoutBox, box) != box || !_layout)
        _layout = LayOutText(GetScene().GetAssets().GetFont(), _text, _style, box);
    return *_layout;
}
