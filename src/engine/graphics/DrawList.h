#pragma once

#include "engine/graphics/ImageCache.h"

#include <array>

class Drawable;
class Node;
class Scene;

/// One frame's quads in drawing order, in pixels and grouped into batches. It needs no renderer. Keep one from frame to
/// frame: it owns the rasterised pictures that its quads point into.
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
    };

    struct SortKey {
        int order;
        float depth;
        std::size_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    void AddTree(const Node& root, const Affine& toPixels, const Rect& clip);
    void Collect(const Node& node, const Item& parent);

    ImageCache _images;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    /// Of the last batch, before it was rounded to whole pixels.
    Rect _clip;
    std::vector<Item> _items;
    std::vector<SortKey> _sorted;
};
