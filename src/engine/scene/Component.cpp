/*
 * Keeps a component's enabled state in step with its own flag and its node, and calls the hooks as
 * that state changes. Refresh awakens, enables or disables; starts, updates and layout go through
 * lists that the scene holds.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

Component::Component(Node& node)
    : _tasks(node.GetScene().GetRuntime().scheduler), _tasksWhileEnabled(node.GetScene().GetRuntime().scheduler),
      _node(node) {}

Scene& Component::GetScene() const {
    return _node.GetScene();
}

Runtime& Component::GetRuntime() const {
    return GetScene().GetRuntime();
}

void Component::SetActive(bool active) {
    _node.SetActive(active);
}

bool Component::IsActive() const {
    return _node.IsActive();
}

void Component::SetEnabled(bool enabled) {
    _flag = enabled;
    Refresh();
}

void Component::SetUpdating(bool updating) {
    if (std::exchange(_updating, updating) != updating)
        RefreshUpdate();
}

void Component::SetLaysOut() {
    _laysOut = true;
    RequestLayout();
}

void Component::RequestLayout() {
    if (_laysOut && !std::exchange(_layoutRequested, true))
        GetScene()._layingOut.emplace_back(this);
}

// Any callback may switch the component on or off again, which re-enters here.
void Component::Refresh() {
    const auto shouldBeEnabled = [this] { return _attached && _flag && _node.IsActiveInScene(); };
    if (shouldBeEnabled() && !std::exchange(_awake, true))
        OnAwake();
    if (shouldBeEnabled() == _enabled)
        return;
    // The state flips before the hooks run, so a nested call from one of them compares with the
    // new state.
    _enabled = !_enabled;
    RefreshUpdate();
    if (_enabled) {
        if (!_started)
            GetScene()._starting.emplace_back(this);
        OnEnable();
    } else {
        _whileEnabled.Clear();
        _tasksWhileEnabled.Cancel();
        OnDisable();
    }
}

void Component::RefreshUpdate() {
    _update = _updating && _enabled ? GetScene()._updated.Subscribe(this, &Component::Update) : Subscription{};
}

void Component::Start() {
    if (_enabled && !std::exchange(_started, true))
        OnStart();
}

void Component::Update() {
    // An update may come before the queued start, so OnStart is made sure of here. It may also
    // disable the component, hence the check after it.
    Start();
    if (_enabled)
        OnUpdate();
}

void Component::Destroy() {
    if (IsExpired())
        return;
    Refresh();
    // Any OnDisable that was due has run by now, while weak handles still worked; OnDestroy finds
    // them empty.
    Expire();
    if (_awake)
        OnDestroy();
    _whileEnabled.Clear();
    _whileAlive.Clear();
    _tasksWhileEnabled.Cancel();
    _tasks.Cancel();
}
