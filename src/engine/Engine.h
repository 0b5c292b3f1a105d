#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TouchRouter.h"

class Renderer;

/// Everything a game stands on, and the order of its frame. It is the same with a window and without one.
class Engine {
public:
    Engine(Platform platform, const std::filesystem::path& assetsFolder, std::uint64_t seed);
    Engine(const Engine&) = delete;

    /// Raised once when the program ends normally, while everything is still alive. The store is flushed after it.
    Event<> Quitting;

    Runtime& GetRuntime() { return _runtime; }
    Assets& GetAssets() { return _assets; }
    Localization& GetLocalization() { return _localization; }
    Scene& GetScene() { return _scene; }
    Audio& GetAudio() { return _audio; }
    KeyValueStore& GetStore() { return _platform.store; }
    Device& GetDevice() { return _platform.device; }
    Http& GetHttp() { return _platform.http; }
    const std::filesystem::path& AssetsFolder() const { return _assets.Root(); }
    /// Empty when the game has no place for files.
    const std::filesystem::path& DataFolder() const { return _platform.dataFolder; }

    /// The key went down in this frame, and no text field took it.
    bool WasPressed(Key key) const;
    /// How many fingers are on the screen.
    int TouchCount() const { return (_suspended ? _overlayRouter : _router).TouchCount(); }

    /// A second scene with a runtime of its own, for what covers the whole game. It runs only during a suspension.
    Scene& Overlay() { return _overlay; }
    /// While suspended, the game's scene is not stepped at all, its sound is held and its touches are cancelled; the
    /// overlay is stepped, gets the input and is drawn on top.
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return _suspended; }

    // For whoever runs the game

    const Viewport& GetViewport() const { return _viewport; }
    void SetViewport(const Viewport& viewport);
    /// Handled at the start of the next step.
    void Post(InputEvent event) { _input.push_back(std::move(event)); }
    /// One frame but for its drawing: input, platform callbacks, the scene, the store's commit.
    void Step(double realSeconds);
    void Draw(Renderer& renderer);
    /// Raises `Quitting` and flushes the store.
    void Quit();
    /// The scene that the player is facing, and what routes touches to it.
    Scene& FrontScene() { return _suspended ? _overlay : _scene; }
    TouchRouter& FrontRouter() { return _suspended ? _overlayRouter : _router; }

private:
    void Handle(const TouchInput& touch);
    void Handle(const WheelInput& wheel);
    void Handle(const KeyInput& input);
    void Handle(const TextInput& input);

    Platform _platform;
    Runtime _runtime;
    Runtime _overlayRuntime;
    Subscriptions _logForwarding;
    Assets _assets;
    Localization _localization;
    Audio _audio;
    Scene _scene;
    Scene _overlay;
    TouchRouter _router{_scene};
    TouchRouter _overlayRouter{_overlay};
    std::vector<InputEvent> _input;
    std::vector<Key> _pressed;
    Viewport _viewport{Viewport::Reference};
    bool _suspended = false;
};
