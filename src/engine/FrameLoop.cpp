/*
 * Drives the engine from SDL's events and the steady clock until the program is to quit. Each turn
 * pumps events into the engine's queue, sets the viewport, steps, draws, presents and sleeps until
 * the next frame is due. Two times carry over between turns: `previous` gives the step its length,
 * and `due` paces the loop.
 */
#include "engine/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/base/Workers.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Whole nanoseconds, rounded down: 1,000,000,000 / 60 = 16,666,666.
constexpr Clock::duration FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

bool GoesToBackground(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT)
        return event.type == SDL_APP_WILLENTERBACKGROUND;
    return event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

/// False when it is time to quit. SDL reports SIGTERM and SIGINT as it does the closing of the window.
bool PumpEvents(Engine& engine, const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        // Such an event flushes the store and is not passed on as input. Losing the focus is
        // enough, though the loop goes on stepping.
        if (GoesToBackground(event))
            engine.GetStore().Flush();
        else if (auto input = TranslateInput(event, window))
            engine.Post(std::move(*input));
    }
    return true;
}

} // namespace

void RunFrameLoop(Engine& engine, Window& window) {
    ReturnLargeBlocksToSystem();
    // Declared before the renderer that uses them, so the workers are destroyed after it.
    Workers workers;
    Renderer renderer(window.GetRenderer());
    renderer.UseWorkers(workers);
    Clock::time_point due = Clock::now();
    // Set one frame back, so the first step gets about 1/60 of a second instead of nearly nothing.
    Clock::time_point previous = due - FrameTime;
    bool isFirstFrame = true;
    while (PumpEvents(engine, window)) {
        const Clock::time_point now = Clock::now();
        engine.SetViewport(Viewport(window.Pixels()));
        engine.Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        // Asked after the step, since the step's input may have started or ended the editing of a
        // text.
        window.SetTextInput(engine.FrontRouter().IsEditingText());
        if (!window.IsMinimized()) {
            engine.Draw(renderer);
            window.Present();
            if (std::exchange(isFirstFrame, false))
                engine.GetRuntime().log.Info("The first frame is on screen");
        }
        // A late frame is not made up for.
        due = std::max(due + FrameTime, Clock::now());
        // If a frame due at 100 ms ends at 105, the next is due at about 116.7. If it ends at 130,
        // `due` becomes 130, there is no sleep, and the pace counts on from there.
        std::this_thread::sleep_until(due);
    }
    engine.Quit();
}
