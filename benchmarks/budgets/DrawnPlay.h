#pragma once

#include "benchmarks/budgets/Process.h"
#include "engine/base/Workers.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "tools/playtest/Playtest.h"

/// A playtest at 540 x 960 in which every frame is prepared for drawing: laid out, rasterised and uploaded.
/// Only some are painted too, as that is the graphics card's work and takes long where there is none.
class DrawnPlay {
public:
    static constexpr glm::ivec2 Pixels{540, 960};

    DrawnPlay();

    /// With what the step and the preparing took together.
    Event<Timing> FramePrepared;

    Playtest& Player() { return _playtest; }
    /// Runs a frame that begins with the action, as it would with a touch.
    void Act(const std::function<void()>& action);
    /// In a frame of its own, as a window that the player resizes.
    void Resize(glm::ivec2 pixels);

private:
    void Draw();

    Playtest _playtest;
    Window _window = Window::Offscreen(Pixels);
    Workers _workers;
    Renderer _renderer{_window.GetRenderer()};
    Timing _frameStart;
    std::uint64_t _frames = 0;
    Subscriptions _subscriptions;
};
