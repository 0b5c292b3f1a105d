#include "engine/graphics/DrawList.h"

#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _images.BeginFrame();
}

void DrawList::Add(const Scene& scene, const PixelRect& viewport) {
    _images.SetScreenPixels(viewport.width * viewport.height);
    const Rect pixels = viewport.ToRect();
    const Affine canvasToPixels = Affine::From(pixels.Center(), 0, pixels.Size() / scene.Canvas().Size() * Vec2{1, -1});
    AddTree(scene.World(), canvasToPixels * scene.WorldToCanvas(), pixels);
    AddTree(scene.Canvas(), canvasToPixels, pixels);
}

void DrawList::AddQuad(int page, const Rect& clip, const std::array<Vertex, 4>& corners) {
    if (_batches.empty() || _batches.back().page != page || _clip != clip) {
        _clip = clip;
        _batches.push_back({.page = page, .clip = PixelRect::Nearest(clip), .firstQuad = Quads()});
    }
    ++_batches.back().quads;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddSolidQuad(const Rect& clip, std::array<Vertex, 4> corners) {
    const Atlas& atlas = _images.GetAtlas();
    for (Vertex& corner : corners)
        corner.uv = atlas.WhitePoint();
    const bool joinsBatch = !_batches.empty() && atlas.IsShared(_batches.back().page);
    AddQuad(joinsBatch ? _batches.back().page : Atlas::FirstPage, clip, corners);
}

void DrawList::AddTree(const Node& root, const Affine& toPixels, const Rect& clip) {
    _items.clear();
    _sorted.clear();
    Collect(root, {.toPixels = toPixels, .clip = clip});
    std::ranges::sort(_sorted, std::less{});

    Runtime& runtime = root.GetScene().GetRuntime();
    for (const SortKey& key : _sorted) {
        const Item& item = _items[key.item];
        DrawContext context(*this, item.toPixels, item.opacity, item.clip, runtime.clock.Frame());
        try {
            for (Drawable* drawable : item.node->Drawables())
                if (drawable->IsEnabled())
                    drawable->Draw(context);
        } catch (const std::exception& error) {
            runtime.log.Error("Cannot draw {}: {}", item.node->Path(), error.what());
        }
    }
}

void DrawList::Collect(const Node& node, const Item& parent) {
    if (!node.IsActiveInScene() || node.Opacity() <= 0 || node.Scale().x == 0 || node.Scale().y == 0)
        return;
    Item item{.node = &node,
              .toPixels = parent.toPixels * node.LocalTransform(),
              .clip = parent.clip,
              .opacity = parent.opacity * node.Opacity(),
              .order = node.SortingOrder().value_or(parent.order),
              .depth = node.SortingDepth().value_or(parent.depth)};
    if (!node.Drawables().empty()) {
        _sorted.push_back({item.order, item.depth, _items.size()});
        _items.push_back(item);
    }
    if (node.ClipsChildren()) {
        item.clip = item.clip.Intersection(item.toPixels.Bounds(node.LocalRect()));
        if (PixelRect::Nearest(item.clip).IsEmpty())
            return;
    }
    for (const Node* child : node.Children())
        Collect(*child, item);
}
