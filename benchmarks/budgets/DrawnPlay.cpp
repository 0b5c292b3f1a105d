#include "benchmarks/budgets/DrawnPlay.h"

#include "engine/platform/Heap.h"

namespace {

constexpr std::uint64_t PaintingPeriod = 300;

} // namespace

DrawnPlay::DrawnPlay() : _playtest({.launch = {.size = Pixels}}) {
    ReturnLargeBlocksToSystem();
    _renderer.UseWorkers(_workers);
    Draw();
    _subscriptions += _playtest.FrameBegins.Subscribe([this] { _frameStart = Timing::Now(); });
    _subscriptions += _playtest.FrameEnds.Subscribe(this, &DrawnPlay::Draw);
}

void DrawnPlay::Act(const std::function<void()>& action) {
    const Subscription once = _playtest.FrameBegins.Subscribe(action);
    _playtest.Step();
}

void DrawnPlay::Resize(glm::ivec2 pixels) {
    Act([&] { _playtest.GetEngine().SetViewport(Viewport(pixels)); });
}

void DrawnPlay::Draw() {
    // As the window is resized, so is what is drawn; only the painting stays in the window's first size.
    _renderer.Prepare({&_playtest.Game().scene}, PixelRect::Nearest(_playtest.GetEngine().GetViewport().Pixels()));
    FramePrepared(Timing::Now() - _frameStart);
    // The workers get as long as a real frame would leave them, and no longer.
    _workers.WaitUntilIdle(std::chrono::milliseconds(16));
    if (_frames++ % PaintingPeriod == 0) {
        _renderer.Paint();
        // Reading back waits for the driver, whose work would otherwise be charged to the next frame.
        _renderer.ReadPixels();
    }
}
