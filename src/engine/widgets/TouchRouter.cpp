/*
 * Finds the widget under a point by walking the canvas tree, and turns finger events into press,
 * move, release and scroll calls. A touch stays in `_touches` from TouchDown until EndTouch takes
 * it out; it may turn from a press into a drag of the surrounding scroll view, but never back.
 * Widgets are remembered through weak references, because a call to one of them may destroy
 * others. The text field tapped last stays in `_focus`, and typed text and keys go there while it
 * is editing.
 */
#include "engine/widgets/TouchRouter.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"

namespace {

/// In canvas units, so that the outermost pixel counts as inside.
constexpr float EdgeTolerance = 1;

/// Sorting order, then depth.
using Layer = std::pair<int, float>;

/// A target whose touch area holds the point.
struct Candidate {
    TouchTarget* target = nullptr;
    Layer layer;
    /// From the point to the target's own rectangle; 0 for a square hit.
    float distance = 0;
};

/// Empty when the point is outside even the rectangle grown to `smallest` canvas units.
std::optional<float> DistanceTo(const Node& node, const Affine& transform, Vec2 point, float smallest) {
    // Tested in the node's own space, so a turned node is hit only where it really lies. The grown
    // rectangle below is built from its upright bounds on the canvas instead.
    if (node.LocalRect().Contains(transform.Inverse() * point))
        return 0;
    const Rect bounds = transform.Bounds(node.LocalRect());
    // A control of 40 by 100 with a smallest size of 80 is tested as 80 by 100 around the same
    // center. A point 30 to the right of the center then counts, at a distance of 10 from the real
    // edge.
    if (smallest == 0 || !Rect::Around(bounds.Center(), glm::max(bounds.Size(), smallest)).Contains(point))
        return std::nullopt;
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

/// Adds the candidates in the order of the tree.
void Collect(const Node& node, const Affine& parent, Layer layer, Vec2 point, std::vector<Candidate>& candidates) {
    if (!node.IsActive() || !node.TakesTouches())
        return;
    const Affine transform = parent * node.LocalTransform();
    // A node scaled to nothing has no inverse to test with, and it flattens its children too, so
    // the whole branch is left out.
    if (transform.Determinant() == 0)
        return;
    // Order and depth are inherited separately: a node that sets just one of them keeps its
    // parent's value for the other.
    layer = {node.SortingOrder().value_or(layer.first), node.SortingDepth().value_or(layer.second)};

    if (auto* target = node.Find<TouchTarget>(); target && (target->IsEnabled() || target->IsControl())) {
        const float smallest = target->IsControl() ? TouchRouter::SmallestTouchArea : 0;
        if (const auto distance = DistanceTo(node, transform, point, smallest))
            candidates.push_back({target, layer, *distance});
    }
    // Clipping applies to the children alone. The node's own target was tested above and can still
    // be hit through its grown margin.
    if (node.ClipsChildren() && !transform.Bounds(node.LocalRect()).Contains(point))
        return;
    for (const Node* child : node.Children())
        Collect(*child, transform, layer, point, candidates);
}

ScrollView* ScrollViewAround(const TouchTarget* target) {
    for (const Node* node = target ? &target->GetNode() : nullptr; node; node = node->Parent())
        if (auto* scrollView = node->Find<ScrollView>())
            return scrollView;
    return nullptr;
}

} // namespace

TouchTarget* TouchRouter::HitTest(Vec2 point) const {
    // The bars around the canvas hide what has slid off it.
    if (!_scene.Canvas().GlobalRect().Grown(Vec2{EdgeTolerance}).Contains(point))
        return nullptr;

    std::vector<Candidate> candidates;
    Collect(_scene.Canvas(), {}, {}, point, candidates);
    // The sort must be stable: within one layer the order of the tree decides, and the later node
    // counts as drawn on top.
    std::ranges::stable_sort(candidates, {}, &Candidate::layer);

    const Candidate* nearest = nullptr;
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        // A surface hides whatever lies below it, so the search ends here. A control above it that
        // was reached only by its margin still wins.
        if (!candidate->target->IsControl())
            return nearest ? nearest->target : candidate->target;
        // Going from top to bottom, the strict comparison keeps the upper of two equally near
        // controls. A control hit squarely, at 0, beats one above it whose margin is hit at 12.
        if (!nearest || candidate->distance < nearest->distance)
            nearest = &*candidate;
    }
    return nearest ? nearest->target : nullptr;
}

void TouchRouter::TouchDown(int finger, Vec2 point) {
    TouchCancel(finger);
    // Ending the edit may change or destroy nodes, so the target is looked up again afterwards.
    if (IsEditingText() && HitTest(point) != _focus.Get())
        _focus->EndEdit();

    TouchTarget* target = HitTest(point);
    Touch touch{.start = point, .scrollView = ScrollViewAround(target)};
    if (touch.scrollView)
        touch.scrollView->Catch();
    // A target takes one finger at a time. A second finger on it presses nothing, but can still
    // drag the scroll view.
    if (target && !IsHeld(*target)) {
        touch.pressed = target;
        target->OnPress();
    }
    _touches[finger] = std::move(touch);
}

void TouchRouter::TouchMove(int finger, Vec2 point) {
    const auto found = _touches.find(finger);
    if (found == _touches.end())
        return;
    Touch& touch = found->second;
    ScrollView* scrollView = touch.scrollView.Get();

    if (scrollView && touch.dragging) {
        scrollView->Drag(point);
    } else if (scrollView && scrollView->WantsDrag(point - touch.start)) {
        // From here on the finger scrolls, so the press is taken back without a tap. The drag
        // begins where the finger came down, not where it was recognized.
        touch.dragging = true;
        if (const auto pressed = std::exchange(touch.pressed, {}))
            pressed->OnRelease(false);
        scrollView->BeginDrag(touch.start);
        scrollView->Drag(point);
    } else if (touch.pressed) {
        touch.pressed->OnPressMoved(HitTest(point) == touch.pressed.Get());
    }
}

void TouchRouter::TouchUp(int finger, Vec2 point) {
    // The last position is handled as a move first, so a quick swipe that ends far away becomes a
    // drag instead of a tap.
    TouchMove(finger, point);
    EndTouch(finger, HitTest(point));
}

void TouchRouter::TouchCancel(int finger) {
    EndTouch(finger, nullptr);
}

void TouchRouter::CancelAllTouches() {
    // Starts from the front each time, because EndTouch removes the entry and the widgets it calls
    // may change the map.
    while (!_touches.empty())
        TouchCancel(_touches.begin()->first);
}

void TouchRouter::EndTouch(int finger, const TouchTarget* liftedOn) {
    // The entry leaves the map before any widget is called, so a callback that cancels touches
    // can't end this one twice.
    const auto entry = _touches.extract(finger);
    if (!entry)
        return;
    const Touch& touch = entry.mapped();
    if (touch.dragging && touch.scrollView)
        touch.scrollView->EndDrag();
    if (TouchTarget* pressed = touch.pressed.Get()) {
        const bool tapped = pressed == liftedOn;
        if (auto* field = dynamic_cast<InputField*>(pressed); field && tapped) {
            if (IsEditingText() && _focus.Get() != field)
                _focus->EndEdit();
            _focus = field;
        }
        pressed->OnRelease(tapped);
    }
}

bool TouchRouter::IsHeld(const TouchTarget& target) const {
    return std::ranges::any_of(_touches, [&](const auto& entry) { return entry.second.pressed.Get() == &target; });
}

void TouchRouter::Wheel(Vec2 point, float notches) {
    if (ScrollView* scrollView = ScrollViewAround(HitTest(point)))
        scrollView->Wheel(notches);
}

bool TouchRouter::IsEditingText() const {
    return _focus && _focus->IsEditing();
}

void TouchRouter::TypeText(std::string_view text) {
    if (IsEditingText())
        _focus->Type(text);
}

void TouchRouter::PressKey(EditKey key) {
    if (!IsEditingText())
        return;
    switch (key) {
    case EditKey::Backspace: _focus->EraseLast(); break;
    case EditKey::Enter: _focus->EndEdit(); break;
    }
}
