#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"

class Assets;
class Localization;

/// The two trees of nodes, the world seen through the camera and the canvas above it, and their share of the frame.
class Scene {
public:
    /// `assets` and `localization` may be null in a scene whose components use neither.
    explicit Scene(Runtime& runtime, Assets* assets = nullptr, Localization* localization = nullptr);
    Scene(const Scene&) = delete;
    ~Scene();

    Runtime& GetRuntime() const { return _runtime; }
    Assets& GetAssets() const { return *_assets; }
    Localization& GetLocalization() const { return *_localization; }

    Node& World() const { return *_world; }
    /// Its rectangle is the screen, in canvas units.
    Node& Canvas() const { return *_canvas; }
    Camera& GetCamera() { return _camera; }
    const Camera& GetCamera() const { return _camera; }
    Affine WorldToCanvas() const;

    /// The part of the screen that no notch or system bar covers, as shares of the canvas.
    const Rect& SafeArea() const { return _safeArea; }
    void SetSafeArea(const Rect& shares) { _safeArea = shares; }

    /// The frame after its input: ticks and component updates, due routines, tweens, layout, freeing.
    void Step(double realSeconds);
    /// Runs the requested layouts now, for code that must measure before the frame's layout step.
    void UpdateLayout();
    /// Destroys and frees every node below the roots.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void StartComponents();
    void FreeDestroyed();

    Runtime& _runtime;
    Assets* _assets;
    Localization* _localization;
    Camera _camera;
    Rect _safeArea{{0, 0}, {1, 1}};
    Event<> _updated;
    std::vector<Weak<Component>> _starting;
    std::vector<Weak<Component>> _layingOut;
    std::vector<std::unique_ptr<Node>> _destroyed;
    std::unique_ptr<Node> _world;
    std::unique_ptr<Node> _canvas;
};
