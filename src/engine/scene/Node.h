#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/Placement.h"
#include "engine/tweens/Tweener.h"

#include <optional>
#include <string>
#include <string_view>

/// An object of the scene: a transform with a rectangle, its components and its children.
///
/// Its parent owns it. `Destroy` deactivates it and empties weak handles at once, and frees it at the end of the frame.
/// *Global* means the space of the node's root: world units below `Scene::World`, canvas units from the middle of the
/// screen below `Scene::Canvas`; y is up in both.
class Node : public Watchable {
public:
    ~Node();

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/". A node that only serves the layout has no name, and is left out.
    std::string Path() const;

    // The tree

    Node& AddChild(std::string name, const Placement& placement = {});
    /// A child that starts inactive, so that what is built on it is not enabled yet.
    Node& AddInactiveChild(std::string name, const Placement& placement = {});

    /// Attaches a `T(node, args...)`, and enables it if the node is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    /// A new child with one component.
    template <class T, class... Args>
    T& Create(std::string name, const Placement& placement, Args&&... args) {
        return AddChild(std::move(name), placement).Add<T>(std::forward<Args>(args)...);
    }

    /// A new inactive child with one component.
    template <class T, class... Args>
    T& CreateInactive(std::string name, const Placement& placement, Args&&... args) {
        return AddInactiveChild(std::move(name), placement).Add<T>(std::forward<Args>(args)...);
    }

    /// The first component of a type on this node, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    Node* Parent() const { return _parent; }
    /// Whether this is that node, or below it.
    bool IsWithin(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsWithin(ancestor)); }
    /// In drawing order. Copy the list before doing anything that adds, moves or destroys children.
    const std::vector<Node*>& Children() const { return _children; }
    const std::vector<Drawable*>& Drawables() const { return _drawables; }
    /// Becomes the last child of another node, and keeps its placement.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    void Destroy();
    void DestroyChildren();

    /// The node's own flag.
    bool IsActive() const { return _active; }
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    /// While it is inactive below an active parent, what it would draw is still readied, a little on each frame, so
    /// that showing it costs the frame no rasterising. For what one tap shows, such as a page or a popup.
    bool IsKeptReady() const { return _keptReady; }
    void KeepReady(bool keep) { _keptReady = keep; }

    // Transform and rectangle

    const Placement& GetPlacement() const { return _placement; }
    void Place(const Placement& placement);
    /// Of the pivot, from the anchors.
    Vec2 Position() const { return _placement.position; }
    void SetPosition(Vec2 position) { _placement.position = position; }
    void SetX(float x) { _placement.position.x = x; }
    void SetY(float y) { _placement.position.y = y; }
    /// In degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2{scale}; }

    /// What the anchors and the placement's size come to.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space.
    Rect LocalRect() const { return {-_size * _placement.pivot, _size * (1.0f - _placement.pivot)}; }
    /// From the node's space to its parent's.
    Affine LocalTransform() const;
    Affine GlobalTransform() const;
    Vec2 GlobalPosition() const;
    void SetGlobalPosition(Vec2 position);
    Rect GlobalRect() const { return GlobalTransform().Bounds(LocalRect()); }

    // What holds for the node and everything below it

    /// Multiplied with the ancestors'.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// Things are drawn by ascending order, then by ascending depth, then as they stand in the tree; touches go to
    /// what is drawn last. A node that sets neither takes its parent's, and the roots have 0.
    std::optional<int> SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    std::optional<float> SortingDepth() const { return _sortingDepth; }
    void SetSortingDepth(float depth) { _sortingDepth = depth; }
    /// Drawing and touches below this node are cut to its global rectangle.
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips) { _clipsChildren = clips; }
    /// When false, touches pass through this node and everything below it.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    // Tweens (the motions are in NodeMotions.h)

    /// The tween dies with this node, and goes on while it is inactive.
    Tween Play(TimeBase timeBase, Motion motion);
    /// Kills every tween played on this node.
    void KillTweens();

private:
    friend class Component;
    friend class Scene;

    Node(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Vec2 AnchorPoint() const;
    void Detach();
    void RefreshActive();
    void MarkActive();
    void RefreshComponents();
    void RefreshSize();
    void RequestLayout();
    void TearDown();

    Scene& _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Drawable*> _drawables;

    Placement _placement;
    Vec2 _size{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _opacity = 1;
    std::optional<int> _sortingOrder;
    std::optional<float> _sortingDepth;
    bool _active = true;
    bool _activeInScene = false;
    bool _destroying = false;
    bool _clipsChildren = false;
    bool _keptReady = false;
    bool _takesTouches = true;
};
