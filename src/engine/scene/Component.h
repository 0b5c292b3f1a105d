#pragma once

#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/tasks/TaskScope.h"

class Drawable;
class Node;
class Scene;
struct Runtime;

/// Behaviour or a look attached to a node, made by `Node::Add` or `Node::Create`. Its constructor takes the node
/// first, and may build children below it. A component is enabled while its own flag is set and its node and all the
/// node's ancestors are active.
class Component : public Watchable {
public:
    explicit Component(Node& node);
    virtual ~Component() = default;

    Node& GetNode() const { return _node; }
    Scene& GetScene() const;
    Runtime& GetRuntime() const;

    /// Activates or deactivates the whole node.
    void SetActive(bool active);
    /// The node's own flag.
    bool IsActive() const;

    /// This component's own flag.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Whether it would be enabled were its node active: what a hidden page readies for its first frame.
    bool IsEnabledWhenShown() const { return _attached && _flag; }

protected:
    /// Once, just before it is first enabled.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, on its first frame while enabled.
    virtual void OnStart() {}
    /// On every frame while enabled, after `SetUpdating(true)`.
    virtual void OnUpdate() {}
    /// In the layout step of the frame, after `RequestLayout`, a resize of the node, or a change among its children
    /// (one added, removed, moved in order, resized, activated or deactivated). Called only after `SetLaysOut`.
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    /// Once, when its node is destroyed, if it ever awoke.
    virtual void OnDestroy() {}

    void SetUpdating(bool updating);
    void SetLaysOut();
    void RequestLayout();

    /// `_whileEnabled += button.Clicked.Subscribe(...)` in `OnEnable`; dropped when the component is disabled.
    Subscriptions _whileEnabled;
    /// Dropped when the component is destroyed.
    Subscriptions _whileAlive;
    /// Routines that end when the component is destroyed.
    TaskScope _tasks;
    /// Routines that end when the component is disabled.
    TaskScope _tasksWhileEnabled;

private:
    friend class Node;
    friend class Scene;

    void Refresh();
    void Destroy();
    void RefreshUpdate();
    void Start();
    void Update();

    Node& _node;
    Subscription _update;
    bool _attached = false;
    bool _flag = true;
    bool _enabled = false;
    bool _awake = false;
    bool _started = false;
    bool _updating = false;
    bool _laysOut = false;
    bool _layoutRequested = false;
};
