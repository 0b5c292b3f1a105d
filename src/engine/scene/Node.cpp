/*
 * Keeps the tree of nodes and what parents pass down: activity and size. Changes run downwards
 * through RefreshActive and RefreshSize, while layout requests go to the components of the node
 * and its parent. Hooks may change the tree in the middle of a walk, so walks that call them go by
 * index or over a copy of the list. Destroyed nodes are handed to the scene instead of being
 * deleted at once, which keeps the copied pointers valid.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

Node::Node(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

Node::~Node() {
    // Components go first and in reverse, as they may refer to earlier ones and to the children.
    while (!_components.empty())
        _components.pop_back();
    for (Node* child : _children)
        delete child;
}

std::string Node::Path() const {
    if (!_parent)
        return _name;
    return _name.empty() ? _parent->Path() : _parent->Path() + "/" + _name;
}

Node& Node::AddChild(std::string name, const Placement& placement) {
    Node& child = AddInactiveChild(std::move(name), placement);
    child.SetActive(true);
    return child;
}

Node& Node::AddInactiveChild(std::string name, const Placement& placement) {
    Node& child = *_children.emplace_back(new Node(_scene, std::move(name)));
    child._parent = this;
    child._active = false;
    child.Place(placement);
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    if (auto* drawable = dynamic_cast<Drawable*>(&attached))
        _drawables.push_back(drawable);
    // Until this is set, Refresh cannot enable the component, so a constructor that calls
    // SetEnabled sets off no hooks.
    attached._attached = true;
    attached.Refresh();
    return attached;
}

void Node::SetParent(Node& parent) {
    if (_destroying)
        return;
    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    parent.RequestLayout();
    RefreshSize();
    RefreshActive();
}

int Node::SiblingIndex() const {
    return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    // With the node taken out first, the index counts among the others: in A, B, C, moving A to 1
    // gives B, A, C. Too large an index means the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    _parent->RequestLayout();
}

void Node::Destroy() {
    if (std::exchange(_destroying, true))
        return;
    // The subtree is disabled while still in the tree, then torn down, then unlinked, so hooks can
    // still reach the parent.
    SetActive(false);
    TearDown();
    Detach();
    _scene._destroyed.emplace_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(_children))
        child->Destroy();
}

void Node::TearDown() {
    // From here on SetActive(true) and SetParent do nothing, so a hook cannot revive the node or
    // move it away.
    _destroying = true;
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Destroy();
    for (Node* child : std::vector(_children))
        child->TearDown();
    Expire();
}

void Node::Detach() {
    std::erase(_parent->_children, this);
    _parent->RequestLayout();
    _parent = nullptr;
}

void Node::SetActive(bool active) {
    if (active == _active || (active && _destroying))
        return;
    _active = active;
    if (_parent)
        _parent->RequestLayout();
    RefreshActive();
}

// The whole subtree knows its new state before any component hears of it.
void Node::RefreshActive() {
    const bool before = _activeInScene;
    MarkActive();
    if (_activeInScene != before)
        RefreshComponents();
}

void Node::MarkActive() {
    _activeInScene = _active && (!_parent || _parent->_activeInScene);
    for (Node* child : _children)
        if (child->_active)
            child->MarkActive();
}

void Node::RefreshComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    for (Node* child : std::vector(_children))
        child->RefreshComponents();
}

void Node::Place(const Placement& placement) {
    _placement = placement;
    RefreshSize();
}

void Node::SetSize(Vec2 size) {
    _placement.size = size;
    RefreshSize();
}

void Node::RefreshSize() {
    // Anchors 0 and 1 in a parent 400 wide, with a placement size of -20, give 380. If the sum is
    // unchanged the walk stops, as the children's sizes cannot have changed through it either.
    const Vec2 anchored = _parent ? _parent->_size * (_placement.anchorMax - _placement.anchorMin) : Vec2{0};
    if (_size == anchored + _placement.size)
        return;
    _size = anchored + _placement.size;
    RequestLayout();
    if (_parent)
        _parent->RequestLayout();
    for (Node* child : _children)
        child->RefreshSize();
}

void Node::RequestLayout() {
    for (const auto& component : _components)
        component->RequestLayout();
}

Vec2 Node::AnchorPoint() const {
    if (!_parent)
        return Vec2{0};
    // The pivot picks a place between the anchors, and the parent's pivot is the origin: both
    // anchors at 1 in a parent 400 wide with pivot 0.5 give 200.
    const Vec2 share = _placement.anchorMin + (_placement.anchorMax - _placement.anchorMin) * _placement.pivot;
    return (share - _parent->_placement.pivot) * _parent->_size;
}

Affine Node::LocalTransform() const {
    return Affine::From(AnchorPoint() + _placement.position, _rotation, _scale);
}

Affine Node::GlobalTransform() const {
    return _parent ? _parent->GlobalTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::GlobalPosition() const {
    // The node's own rotation and scale work about its pivot and leave this point alone; the
    // ancestors' count.
    Vec2 position = AnchorPoint() + _placement.position;
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        position = ancestor->LocalTransform() * position;
    return position;
}

void Node::SetGlobalPosition(Vec2 position) {
    // Into the parent's space first, then less the anchor point, from which a placement's position
    // is measured.
    SetPosition(_parent ? _parent->GlobalTransform().Inverse() * position - AnchorPoint() : position);
}

Tween Node::Play(TimeBase timeBase, Motion motion) {
    return _scene.GetRuntime().tweener.Play(*this, timeBase, std::move(motion));
}

void Node::KillTweens() {
    _scene.GetRuntime().tweener.Kill(*this);
}
