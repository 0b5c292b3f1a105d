/*
 * Runs starts, updates, routines and tweens against one clock reading per frame. Layout follows
 * them, so it sees what they changed, and freeing comes last. Lists of pending work are swapped
 * out before they are walked, so callbacks can add to them without disturbing the loop.
 */
#include "engine/scene/Scene.h"

Scene::Scene(Runtime& runtime, Assets* assets, Localization* localization)
    : _runtime(runtime), _assets(assets), _localization(localization), _camera(runtime.clock),
      _world(new Node(*this, "World")), _canvas(new Node(*this, "Canvas")) {
    _world->RefreshActive();
    _canvas->RefreshActive();
    _canvas->SetSize({750, 1334});
}

Scene::~Scene() {
    Clear();
}

Affine Scene::WorldToCanvas() const {
    // The camera's size is half the height it shows: a canvas 1334 high and a size of 6.67 give
    // 1334 / 13.34 = 100 canvas units per world unit.
    const float scale = _canvas->Size().y / (2 * _camera.Size());
    return Affine::From(-_camera.Position() * scale, 0, Vec2{scale});
}

void Scene::Step(double realSeconds) {
    _runtime.clock.Advance(realSeconds);
    StartComponents();
    _runtime.Ticked();
    _updated();
    _runtime.scheduler.ResumeDue();
    _runtime.tweener.Advance();
    UpdateLayout();
    FreeDestroyed();
}

void Scene::UpdateLayout() {
    // One layout may resize another's node; two that never agree must not hang the frame.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds && !_layingOut.empty(); ++round) {
        for (const Weak<Component>& component : std::exchange(_layingOut, {})) {
            if (!component)
                continue;
            component->_layoutRequested = false;
            component->OnLayout();
        }
    }
}

void Scene::Clear() {
    _canvas->DestroyChildren();
    _world->DestroyChildren();
    FreeDestroyed();
}

void Scene::StartComponents() {
    for (const Weak<Component>& component : std::exchange(_starting, {}))
        if (component)
            component->Start();
}

void Scene::FreeDestroyed() {
    // Destructors may queue more nodes, so a single pass need not empty the list.
    while (!_destroyed.empty())
        std::exchange(_destroyed, {});
}
