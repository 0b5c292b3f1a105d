/*
 * Builds a frame's quads from the node tree. `Clear` opens the frame, and each `Add` then appends
 * a scene: `Collect` flattens the tree into items, these are sorted, and `DrawItem` runs their
 * drawables, which come back through `AddQuad` and `AddSolidQuad`. Items beneath a covering one go
 * through the same drawables with a readying context, which adds no quads. The item lists are
 * scratch space for one `Add`, while vertices and batches pile up until the next `Clear`.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/DrawContext.h"
#include "engine/scene/Scene.h"

void DrawList::Clear() {
    ++_frame;
    // Dead nodes go first, as the map is keyed by address and a new node could turn up at an old
    // one. The shared flag can be read after its node is gone.
    std::erase_if(_lastShown, [](const auto& node) { return !*node.second.alive; });
    _vertices.clear();
    _batches.clear();
    _images.BeginFrame();
}

void DrawList::Add(const Scene& scene, const PixelRect& viewport) {
    _images.SetScreenPixels(viewport.width * viewport.height);
    const Rect pixels = viewport.ToRect();
    // Centre goes to centre, and y is flipped. A 960 by 540 canvas in a 1920 by 1080 viewport at
    // the origin puts (0, 100) at y = 540 - 200 = 340.
    const Affine canvasToPixels = Affine::From(pixels.Center(), 0, pixels.Size() / scene.Canvas().Size() * Vec2{1, -1});
    _items.clear();
    _sorted.clear();
    _hidden.clear();
    for (const auto& [root, toPixels] : {std::pair{&scene.World(), canvasToPixels * scene.WorldToCanvas()},
                                         std::pair{&scene.Canvas(), canvasToPixels}})
        if (root->IsActiveInScene())
            Collect(*root, {.toPixels = toPixels, .clip = pixels}, root == &scene.Canvas(), false);
    // Keys compare by root, order, depth and then place in the walk, so the canvas lies over the
    // whole world, and equals keep tree order with parents beneath children.
    std::ranges::sort(_sorted, std::less{});

    // What is seen has the first claim on the time for rasterising.
    const std::size_t covered = CoveredItems(pixels);
    for (std::size_t key = covered; key < _sorted.size(); ++key)
        DrawItem(_items[_sorted[key].item], false);
    for (std::size_t key = 0; key < covered; ++key)
        DrawItem(_items[_sorted[key].item], true);
    // This reuses `_items` and `_sorted`, so it must follow both loops.
    ReadyOneHidden();
    KeepOneLastShown();
}

void DrawList::AddQuad(int page, const Rect& clip, const std::array<Vertex, 4>& corners) {
    // The exact clip is compared, not the rounded one. `firstQuad` is taken before the new
    // vertices go in.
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
    // The white point serves on whichever shared page is in use, so plain colour between pictures
    // need not break the batch.
    const bool joinsBatch = !_batches.empty() && atlas.IsShared(_batches.back().page);
    AddQuad(joinsBatch ? _batches.back().page : Atlas::FirstPage, clip, corners);
}

std::size_t DrawList::CoveredItems(const Rect& screen) const {
    for (std::size_t key = _sorted.size(); key-- > 0;) {
        const Item& item = _items[_sorted[key].item];
        const Affine& toPixels = item.toPixels;
        const Rect covered = toPixels.Bounds(item.node->LocalRect()).Intersection(item.clip);
        const bool isUpright = toPixels.x.y == 0 && toPixels.y.x == 0;
        // The bounds equal the node's own area only when it is upright; a rotated one would leave
        // corners of the screen open.
        if (item.opacity >= 1 && isUpright && covered.Intersection(screen) == screen &&
            std::ranges::any_of(item.node->Drawables(),
                                [](const Drawable* drawable) { return drawable->IsEnabled() && drawable->Covers(); }))
            return key;
    }
    return 0;
}

void DrawList::DrawItem(const Item& item, bool readying) {
    Runtime& runtime = item.node->GetScene().GetRuntime();
    DrawContext context(*this, item.toPixels, item.opacity, item.clip, runtime.clock.Frame(), readying);
    context.RecordInto(readying ? nullptr : item.shown);
    try {
        // A drawable that throws ends its own node's turn, and the other items are still drawn.
        for (Drawable* drawable : item.node->Drawables())
            // Hidden nodes are inactive, so their drawables are all disabled, yet they are what readying is for.
            if (readying ? drawable->IsEnabledWhenShown() : drawable->IsEnabled())
                drawable->Draw(context);
    } catch (const std::exception& error) {
        runtime.log.Error("Cannot draw {}: {}", item.node->Path(), error.what());
    }
}

void DrawList::ReadyOneHidden() {
    if (_hidden.empty())
        return;
    const Hidden hidden = _hidden[_hiddenTurn++ % _hidden.size()];
    _items.clear();
    _sorted.clear();
    Collect(*hidden.node, hidden.parent, 0, true);
    for (const Item& item : _items)
        DrawItem(item, true);
}

void DrawList::KeepOneLastShown() {
    if (_lastShown.empty())
        return;
    const auto turn = std::next(_lastShown.begin(), static_cast<long>(_lastShownTurn++ % _lastShown.size()));
    const LastShown& last = turn->second;
    // Shown in this frame, its art has just been used. Otherwise the turn renews it for
    // `KeepReadied` frames; a dropped bitmap is not made again, as only its key is known.
    if (last.drawn == _frame)
        return;
    for (const auto& [picture, scale] : last.art.pictures)
        _images.Ready(picture, scale);
    for (const std::uint64_t bitmap : last.art.bitmaps)
        _images.KeepBitmap(bitmap);
}

void DrawList::Collect(const Node& node, const Item& parent, int root, bool hidden) {
    if (node.Opacity() <= 0 || node.Scale().x == 0 || node.Scale().y == 0)
        return;
    Item item{.node = &node,
              .toPixels = parent.toPixels * node.LocalTransform(),
              .clip = parent.clip,
              .opacity = parent.opacity * node.Opacity(),
              .order = node.SortingOrder().value_or(parent.order),
              .depth = node.SortingDepth().value_or(parent.depth),
              .shown = parent.shown};
    if (node.IsKeptReady() && !hidden) {
        // Items keep a pointer into this map while the walk adds more nodes; `std::unordered_map`
        // leaves its elements in place when it grows.
        LastShown& last = _lastShown[&node];
        // Only the first visit in a frame clears the art.
        if (std::exchange(last.drawn, _frame) != _frame)
            last.art.Clear();
        if (!last.alive)
            last.alive = node.AliveFlag();
        item.shown = &last.art;
    }
    if (!node.Drawables().empty()) {
        _sorted.push_back({root, item.order, item.depth, _items.size()});
        _items.push_back(item);
    }
    // The item is already stored, so the narrower clip applies to the children and not to the
    // node's own drawables.
    if (node.ClipsChildren()) {
        item.clip = item.clip.Intersection(item.toPixels.Bounds(node.LocalRect()));
        if (PixelRect::Nearest(item.clip).IsEmpty())
            return;
    }
    for (const Node* child : node.Children()) {
        // In a hidden walk the ancestors are inactive, so only the child's own flag can count.
        if (child->IsActive() && (hidden || child->IsActiveInScene()))
            Collect(*child, item, root, hidden);
        else if (!hidden && child->IsKeptReady() && !child->IsActive())
            _hidden.push_back({child, item});
    }
}
