/*
 * Runs one frame of the game at a time over two scenes, the game's and an overlay, of which one is
 * in front. Posted input waits in a queue until `Step`, which hands it to the front scene's
 * router, polls the platform, steps that scene alone and commits the store. `_suspended` decides
 * which scene is in front, and input, stepping and touch counting all follow it. `Draw` works on
 * both scenes' layouts but shows the overlay only during a suspension.
 */
#include "engine/Engine.h"

#include "engine/graphics/Renderer.h"

namespace {

constexpr Color BarColor = Rgb(0x14101f);

} // namespace

// The overlay's runtime gets the inverted seed, which follows from the given one but can never
// equal it.
Engine::Engine(Platform platform, const std::filesystem::path& assetsFolder, std::uint64_t seed)
    : _platform(std::move(platform)), _runtime(seed), _overlayRuntime(~seed), _assets(assetsFolder),
      _localization(assetsFolder / "text"), _audio(assetsFolder, _platform.audio, _runtime.clock, _runtime.log),
      _scene(_runtime, &_assets, &_localization), _overlay(_overlayRuntime, &_assets, &_localization) {
    // `std::cref` makes the subscription call the platform's own event, not a copy of it. The
    // members' order matters: the subscriptions are destroyed before the runtimes and the platform
    // they connect.
    for (Runtime* runtime : {&_runtime, &_overlayRuntime})
        _logForwarding += runtime->log.Written.Subscribe(std::cref(_platform.log.Written));
}

bool Engine::WasPressed(Key key) const {
    return std::ranges::find(_pressed, key) != _pressed.end();
}

void Engine::SetSuspended(bool suspended) {
    if (suspended == _suspended)
        return;
    // This must come before the flag changes, because `FrontRouter` follows the flag and the
    // touches belong to the router that is about to lose the front.
    FrontRouter().CancelAllTouches();
    _pressed.clear();
    _suspended = suspended;
    _platform.audio.SetPaused(suspended);
}

void Engine::SetViewport(const Viewport& viewport) {
    _viewport = viewport;
    for (Scene* scene : {&_scene, &_overlay})
        if (scene->Canvas().Size() != viewport.CanvasSize())
            scene->Canvas().SetSize(viewport.CanvasSize());
}

void Engine::Step(double realSeconds) {
    _pressed.clear();
    // The queue is emptied before its events are handled, so an event posted by a handler waits
    // for the next step and cannot disturb this loop.
    for (const InputEvent& event : std::exchange(_input, {}))
        std::visit([this](const auto& input) { Handle(input); }, event);
    if (!_suspended)
        _platform.http.Poll();
    _platform.audio.Poll();
    FrontScene().Step(realSeconds);
    // Committing comes last, so that it covers what the scene stored in this frame.
    _platform.store.Commit();
}

void Engine::Draw(Renderer& renderer) {
    std::vector<const Scene*> scenes{&_scene};
    if (_suspended)
        scenes.push_back(&_overlay);
    // The scene that was not stepped may have been resized, or the overlay only just built.
    _scene.UpdateLayout();
    _overlay.UpdateLayout();
    const glm::ivec2 corner = _viewport.Pixels().min;
    const glm::ivec2 size = _viewport.Pixels().Size();
    renderer.Draw(scenes, {corner.x, corner.y, size.x, size.y}, BarColor);
}

void Engine::Quit() {
    Quitting();
    _platform.store.Flush();
    _platform.store.Commit();
}

void Engine::Handle(const TouchInput& touch) {
    switch (touch.phase) {
    case TouchInput::Phase::Down: return FrontRouter().TouchDown(touch.finger, touch.position);
    case TouchInput::Phase::Move: return FrontRouter().TouchMove(touch.finger, touch.position);
    case TouchInput::Phase::Up: return FrontRouter().TouchUp(touch.finger, touch.position);
    }
}

void Engine::Handle(const WheelInput& wheel) {
    FrontRouter().Wheel(wheel.position, wheel.notches);
}

void Engine::Handle(const KeyInput& input) {
    TouchRouter& router = FrontRouter();
    // While a text is edited, no key counts as pressed. Otherwise a held key counts once, since
    // its repeats are dropped; a repeated Backspace does reach the text.
    if (!router.IsEditingText()) {
        if (!input.repeat)
            _pressed.push_back(input.key);
    } else if (input.key == Key::Backspace) {
        router.PressKey(EditKey::Backspace);
    } else if (input.key == Key::Enter || input.key == Key::Escape) {
        router.PressKey(EditKey::Enter);
    }
}

void Engine::Handle(const TextInput& input) {
    FrontRouter().TypeText(input.text);
}
