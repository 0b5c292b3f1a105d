#pragma once

#include "engine/platform/CurlHttp.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/VirtualDevice.h"
#include "game/app/SceneInstaller.h"
#include "tools/playtest/SoundRecorder.h"
#include "tools/playtest/VisibleNodes.h"

struct PlaytestOptions {
    /// The data folder defaults to a temporary one, and the size to 750x1334.
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// As `Device::LocalTime`.
    std::int64_t clock = VirtualDevice::DefaultTime;
    std::string locale = "en";
    /// Put in the store before the first start.
    std::map<std::string, std::string> stored;
    /// Errors are always printed.
    bool printWholeLog = false;
};

/// Plays the real game without a window, on a virtual clock of 60 frames a second, by touches and keys alone.
///
/// Points are in window pixels from the top left, and a `name` is the end of a node's path. What cannot be done
/// throws, and so does a frame in which a routine died of an exception.
class Playtest {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// The path of what a touch went to, if anything.
    using Hit = std::optional<std::string>;

    struct DrawStats {
        int drawCalls = 0;
        int quads = 0;
    };

    /// Starts the game and runs its first frame.
    explicit Playtest(PlaytestOptions options = {});
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Raised around each step of the game, for whoever times or draws it.
    Event<> FrameBegins;
    Event<> FrameEnds;

    Engine& GetEngine();
    SceneInstaller& Game();
    VirtualDevice& GetDevice() { return _device; }
    const PlaytestOptions& Options() const { return _options; }
    /// For choices of a simulated player; the game's own numbers are not disturbed by it.
    Random& PlayerRandom() { return _playerRandom; }
    /// Every error logged since the first start.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// The analytics events since this was last called.
    std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(_events, {}); }

    // Time

    /// One step of the game, which on a slow device takes the time of several frames.
    void Step(int frames = 1);
    /// Real time. It stands still while an HTTP request is in flight.
    void Wait(double seconds);
    /// False when the condition still does not hold after `limit` seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit = 30);
    /// Throws when no such node is visible within `limit` seconds.
    void WaitFor(std::string_view name, double limit = 30);
    /// Waits, and gives what the player heard meanwhile, and since `Listen` if it was called before.
    Recording Record(double seconds);
    /// Begins a recording that the next `Record` ends, so that what happens between the two is heard.
    void Listen() { _audio.StartRecording(); }
    /// Since the first start.
    double Seconds() const { return static_cast<double>(_frames) * FrameSeconds; }

    // Input; the game has handled each when the call returns

    Hit Tap(std::string_view name) { return Touch(Find(name).shown.Center()); }
    Hit Touch(Vec2 point);
    Hit Drag(Vec2 from, Vec2 to);
    void Press(Key key);
    void Type(std::string text);
    /// One finger's part of a gesture, which the next frame handles.
    void PostTouch(TouchInput::Phase phase, int finger, Vec2 point);

    // Looking

    Hit HitTest(Vec2 point);
    std::vector<VisibleNode> FindAll(std::string_view name);
    /// The one visible node of that name.
    VisibleNode Find(std::string_view name);
    bool IsVisible(std::string_view name) { return !FindAll(name).empty(); }
    /// Whether there is one such node, and a tap on it would click a button that is that node or holds it.
    bool CanTap(std::string_view name);
    /// Of the first visible label on or below the node.
    std::string Text(std::string_view name);
    /// The names of the active screens.
    std::vector<std::string> Screens();
    /// Draws the frame, off the screen.
    void Draw();
    /// Draws the frame to a PNG file.
    DrawStats Shot(const std::filesystem::path& file);

    // Ending

    /// As closing the window does. Only `Restart` may follow.
    void Quit();
    /// Quits, and starts the game again on the same data folder.
    void Restart();
    /// The same, but as after a killed process: the game gets no chance to save.
    void KillAndRestart();

private:
    struct Run;

    void Start();
    void StepAfterRequests();
    void CheckRoutines();

    PlaytestOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    Log _log;
    Subscriptions _logListeners;
    std::vector<std::string> _errors;
    std::vector<AnalyticsEvent> _events;
    VirtualDevice _device;
    CurlHttp _http;
    SoundRecorder _audio;
    Random _playerRandom;
    std::uint64_t _frames = 0;
    std::unique_ptr<Run> _run;
};
