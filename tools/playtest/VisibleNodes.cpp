/*
 * Lists what is on the screen by walking down the world and canvas trees of the front scene,
 * handing the transform and the clip rectangle from parent to child. Matching a node by name works
 * the other way, from the node up through its ancestors.
 */
#include "tools/playtest/VisibleNodes.h"

namespace {

/// `toCanvas` is the parent's, and `clip` is in window pixels.
void Collect(Node& node, const Affine& toCanvas, Rect clip, const Viewport& viewport, std::vector<VisibleNode>& found) {
    // Returning here leaves out the children too.
    if (!node.IsActive() || node.Opacity() <= 0)
        return;
    const Affine transform = toCanvas * node.LocalTransform();
    if (transform.Determinant() == 0)
        return;
    const Rect rect = viewport.ToPixels(transform.Bounds(node.LocalRect()));
    const Rect shown = rect.Intersection(clip);
    // A node without area intersects nothing, so it counts by where its centre lies. Children are
    // visited even when their parent is not listed, as they may reach beyond it.
    if (rect.IsEmpty() ? clip.Contains(rect.Center()) : !shown.IsEmpty())
        found.push_back({&node, rect, shown});
    for (Node* child : node.Children())
        Collect(*child, transform, node.ClipsChildren() ? shown : clip, viewport, found);
}

} // namespace

std::vector<VisibleNode> VisibleNodes(Engine& engine) {
    Scene& scene = engine.FrontScene();
    const Viewport& viewport = engine.GetViewport();
    // Has to come before the walk, which reads the positions that layout sets.
    scene.UpdateLayout();
    std::vector<VisibleNode> found;
    Collect(scene.World(), scene.WorldToCanvas(), viewport.Pixels(), viewport, found);
    Collect(scene.Canvas(), {}, viewport.Pixels(), viewport, found);
    return found;
}

bool PathEndsWith(const Node& node, std::string_view name, bool allowGaps) {
    const std::string& own = node.Name();
    if (own.empty() || !name.ends_with(own))
        return false;
    name.remove_suffix(own.size());
    if (name.empty())
        return true;
    // Otherwise the match ended inside a segment, as a node `Button` does in `BigButton`.
    if (!name.ends_with('/'))
        return false;
    name.remove_suffix(1);
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (PathEndsWith(*ancestor, name, allowGaps))
            return true;
        // Without gaps, nameless ancestors are still stepped over, and the nearest named one has
        // to match.
        if (!allowGaps && !ancestor->Name().empty())
            break;
    }
    return false;
}
