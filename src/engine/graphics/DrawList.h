#pragma once

#include "engine/graphics/DrawContext.h"
#include "engine/graphics/ImageCache.h"

#include <array>

class Drawable;
class Node;
class Scene;

/// One frame's quads in drawing order, in pixels and grouped into batches. It needs no renderer. Keep one from frame to
/// frame: it owns the rasterised pictures that its quads point into.
///
/// What lies under a drawable that covers the whole screen is only readied, and so is one of the inactive nodes that
/// are kept ready on each frame, by turns.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// Quads that one call draws.
    struct Batch {
        int page = 0;
        PixelRect clip;
        int firstQuad = 0;
        int quads = 0;
    };

    /// `largestTexture` is the most pixels that a texture may have on a side.
    explicit DrawList(int largestTexture = 8192) : _images(largestTexture) {}

    /// Starts a new frame.
    void Clear();
    /// Adds a scene's world and then its canvas, which fills `viewport`.
    void Add(const Scene& scene, const PixelRect& viewport);

    /// The corners go round the quad; `clip` is in pixels.
    void AddQuad(int page, const Rect& clip, const std::array<Vertex, 4>& corners);
    /// The same, but without a picture: the texture coordinates are filled in.
    void AddSolidQuad(const Rect& clip, std::array<Vertex, 4> corners);

    /// Four for each quad.
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    int Quads() const { return static_cast<int>(_vertices.size() / 4); }
    ImageCache& Images() { return _images; }
    const ImageCache& Images() const { return _images; }

private:
    /// A node with what it inherits.
    struct Item {
        const Node* node = nullptr;
        Affine toPixels;
        Rect clip;
        float opacity = 1;
        int order = 0;
        float depth = 0;
        /// Of the nearest node above that is kept ready.
        DrawnArt* shown = nullptr;
    };

    /// What a node that is kept ready drew when it was last shown, which stays ready for as long as the node lives:
    /// also while an ancestor hides it, as a battle hides the menu's pages.
    struct LastShown {
        DrawnArt art;
        std::uint64_t drawn = 0;
        std::shared_ptr<const bool> alive;
    };

    struct SortKey {
        /// The world's, or the canvas's.
        int root;
        int order;
        float depth;
        std::size_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    /// An inactive node that is kept ready, below an active one.
    struct Hidden {
        const Node* node = nullptr;
        Item parent;
    };

    /// With `hidden`, the node's own flags count, and not its ancestors'.
    void Collect(const Node& node, const Item& parent, int root, bool hidden);
    /// How many of the sorted items lie under one that covers the screen.
    std::size_t CoveredItems(const Rect& screen) const;
    void DrawItem(const Item& item, bool readying);
    void ReadyOneHidden();
    void KeepOneLastShown();

    ImageCache _images;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    /// Of the last batch, before it was rounded to whole pixels.
    Rect _clip;
    std::vector<Item> _items;
    std::vector<SortKey> _sorted;
    std::vector<Hidden> _hidden;
    std::size_t _hiddenTurn = 0;
    /// By node.
    std::unordered_map<const Node*, LastShown> _lastShown;
    std::size_t _lastShownTurn = 0;
    /// Counts the calls of `Clear`.
    std::uint64_t _frame = 0;
};
