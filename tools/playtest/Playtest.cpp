/*
 * Runs the game frame by frame and acts as its player. A Run holds the store, engine and game of
 * one start, while the log, device, requests, audio and frame count belong to the Playtest and
 * last through restarts. Step moves the device, engine and audio on by the same time and throws if
 * a routine failed. Input is posted first and then followed by a step, and lookups by name search
 * the nodes that are visible at that moment.
 */
#include "tools/playtest/Playtest.h"

#include "engine/graphics/Renderer.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/SaveLoadService.h"

#include <thread>

namespace {

using Phase = TouchInput::Phase;

constexpr int DragFrames = 12;

// Rounded to the nearest frame, so less than half a frame comes to none.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Playtest::FrameSeconds);
}

} // namespace

/// What lives from one start of the game to its end.
struct Playtest::Run {
    // The engine takes the store and the launch options, so they must be declared before it.
    // Adding the frame count gives a later start another seed than the first, yet the same one
    // whenever the same number of frames went before.
    explicit Run(Playtest& playtest)
        : launch(playtest._options.launch), store(launch.dataFolder, playtest._log, SaveLoadService::LastingKeys()),
          engine({playtest._log, store, playtest._device, playtest._http, playtest._audio, launch.dataFolder},
                 launch.FindAssets(), playtest._options.seed + playtest._frames) {}

    const LaunchOptions& launch;
    SqliteStore store;
    Engine engine;
    // Built after the engine has its viewport. Members are destroyed in reverse order, so the
    // renderer goes before its window and the game before its engine.
    std::optional<SceneInstaller> game;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    int reportedFailures = 0;
};

// The inverted seed differs from the engine's first seed, so the player's choices do not draw the
// same numbers as the game.
Playtest::Playtest(PlaytestOptions options) : _options(std::move(options)), _playerRandom(~_options.seed) {
    LaunchOptions& launch = _options.launch;
    // The temporary folder belongs to the Playtest and not to the Run, so what the game saves
    // there is still found after a restart.
    if (launch.dataFolder.empty())
        launch.dataFolder = _temporaryFolder.emplace().Path();
    launch.size = launch.size.value_or(Viewport::Reference);
    _device.SetLocalTime(_options.clock);
    // `pt_BR.UTF-8` gives `pt`. Without a separator the whole text is taken.
    _device.SetLanguage(_options.locale.substr(0, _options.locale.find_first_of("_-.")));
    _logListeners += _log.PrintToConsole(launch.verbose           ? LogLevel::Debug
                                         : _options.printWholeLog ? LogLevel::Info
                                                                  : LogLevel::Error);
    // Subscribed before Start, because CheckRoutines takes its message from the collected errors
    // and the first step can already fail.
    _logListeners += _log.Written.Subscribe([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            _errors.emplace_back(text);
    });
    Start();
}

// Defined here because the Run it destroys is an incomplete type outside this file.
Playtest::~Playtest() = default;

Engine& Playtest::GetEngine() {
    return _run->engine;
}

SceneInstaller& Playtest::Game() {
    return *_run->game;
}

void Playtest::Start() {
    _run = std::make_unique<Run>(*this);
    // No frame has passed just on the first start. Later starts must not overwrite what the game
    // has stored since.
    if (_frames == 0)
        for (const auto& [key, text] : _options.stored)
            _run->store.Set(key, text);
    _run->engine.SetViewport(Viewport(*_options.launch.size));
    _run->game.emplace(_run->engine, _options.launch);
    // A new game has a new provider, so each start subscribes again, and the events of successive
    // runs gather in one list.
    Game()
        .analyticsProvider.Logged.Subscribe([this](const AnalyticsEvent& event) { _events.push_back(event); })
        .Detach();
    Step();
}

// Lets the engine quit in its own way and checks for failures while the Run still exists.
// Afterwards there is no engine or game until Start; a second call does nothing.
void Playtest::Quit() {
    if (!_run)
        return;
    _run->engine.Quit();
    CheckRoutines();
    _run.reset();
}

void Playtest::Restart() {
    Quit();
    Start();
}

// Drops the Run without telling the engine to quit, so whatever the game does on quitting does not
// happen, as when a process is killed.
void Playtest::KillAndRestart() {
    _run.reset();
    Start();
}

// Several frames make one long step: 3 passes three frames' time to the engine in a single call.
// The device's clock goes first, so the engine finds the new time on it.
void Playtest::Step(int frames) {
    _frames += frames;
    _device.Advance(frames * FrameSeconds);
    FrameBegins();
    _run->engine.Step(frames * FrameSeconds);
    _audio.Pass(frames * FrameSeconds);
    FrameEnds();
    CheckRoutines();
}

void Playtest::CheckRoutines() {
    Engine& engine = _run->engine;
    const int failures =
        engine.GetRuntime().scheduler.FailureCount() + engine.Overlay().GetRuntime().scheduler.FailureCount();
    // The new count is stored before the throw, so one failure is reported once and later steps
    // can go on. The message is the last error logged, so a failing routine must have logged one.
    if (std::exchange(_run->reportedFailures, failures) != failures)
        throw std::runtime_error(_errors.back());
}

// Sleeps in real time until the requests are done and then takes one frame, so a slow answer costs
// no game time. A suspended engine is not waited for.
void Playtest::StepAfterRequests() {
    while (_http.IsBusy() && !GetEngine().IsSuspended()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _http.Poll();
    }
    Step();
}

void Playtest::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames)
        StepAfterRequests();
}

Recording Playtest::Record(double seconds) {
    _audio.StartRecording();
    Wait(seconds);
    return _audio.StopRecording();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before each step and once more after the last: a limit of two frames
    // means three tests and two steps. A limit of 0 still tests once.
    for (auto frames = FramesIn(limit); !condition(); --frames) {
        if (frames <= 0)
            return false;
        StepAfterRequests();
    }
    return true;
}

void Playtest::WaitFor(std::string_view name, double limit) {
    if (!WaitUntil([&] { return IsVisible(name); }, limit))
        throw std::runtime_error(fmt::format("{} did not appear within {} s", name, limit));
}

void Playtest::PostTouch(Phase phase, int finger, Vec2 point) {
    GetEngine().Post(TouchInput{phase, finger, GetEngine().GetViewport().ToCanvas(point)});
}

Playtest::Hit Playtest::Touch(Vec2 point) {
    // Found before the touch is posted, as the touch itself may remove what lies under the point.
    Hit hit = HitTest(point);
    // Within one frame, so that a control that is sliding cannot get away from under the finger.
    PostTouch(Phase::Down, 0, point);
    PostTouch(Phase::Up, 0, point);
    Step();
    return hit;
}

Playtest::Hit Playtest::Drag(Vec2 from, Vec2 to) {
    Hit hit = HitTest(from);
    PostTouch(Phase::Down, 0, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Stepping first gives the touch a frame of its own before the first move, which goes a
        // twelfth of the way; the twelfth move lands on `to`. The step after the loop lets that
        // move be handled before the finger lifts.
        Step();
        PostTouch(Phase::Move, 0, glm::mix(from, to, static_cast<float>(frame) / DragFrames));
    }
    Step();
    PostTouch(Phase::Up, 0, to);
    Step();
    return hit;
}

void Playtest::Press(Key key) {
    GetEngine().Post(KeyInput{key});
    Step();
}

void Playtest::Type(std::string text) {
    GetEngine().Post(TextInput{std::move(text)});
    Step();
}

Playtest::Hit Playtest::HitTest(Vec2 point) {
    Engine& engine = GetEngine();
    // Changes since the last frame may have left positions out of date, and the test would then
    // hit the old places.
    engine.FrontScene().UpdateLayout();
    const TouchTarget* target = engine.FrontRouter().HitTest(engine.GetViewport().ToCanvas(point));
    return target ? Hit(target->GetNode().Path()) : std::nullopt;
}

std::vector<VisibleNode> Playtest::FindAll(std::string_view name) {
    auto nodes = VisibleNodes(GetEngine());
    // The looser match is a fallback: as soon as one visible node matches without gaps, nodes that
    // would need them are left out.
    const bool allowGaps =
        std::ranges::none_of(nodes, [&](const auto& visible) { return PathEndsWith(*visible.node, name); });
    std::erase_if(nodes, [&](const auto& visible) { return !PathEndsWith(*visible.node, name, allowGaps); });
    return nodes;
}

VisibleNode Playtest::Find(std::string_view name) {
    const auto nodes = FindAll(name);
    if (nodes.empty())
        throw std::runtime_error(fmt::format("No visible node is named {}", name));
    // An ambiguous name is an error, so a script cannot act on an arbitrary one of several nodes.
    if (nodes.size() > 1)
        throw std::runtime_error(fmt::format("{} visible nodes are named {}, among them {} and {}", nodes.size(), name,
                                             nodes[0].node->Path(), nodes[1].node->Path()));
    return nodes.front();
}

bool Playtest::CanTap(std::string_view name) {
    const auto nodes = FindAll(name);
    if (nodes.size() != 1)
        return false;
    const Vec2 point = GetEngine().GetViewport().ToCanvas(nodes.front().shown.Center());
    // The cast gives null both for no target and for one that is not a button. The named node may
    // be a part of the button, such as its label, but something lying over the button makes this
    // false.
    const auto* button = dynamic_cast<const Button*>(GetEngine().FrontRouter().HitTest(point));
    return button && button->CanClick() && nodes.front().node->IsWithin(button->GetNode());
}

std::string Playtest::Text(std::string_view name) {
    const Node& holder = *Find(name).node;
    // With several labels inside the holder, the first in the order of VisibleNodes counts.
    for (const VisibleNode& visible : VisibleNodes(GetEngine()))
        if (const auto* label = visible.node->Find<Label>(); label && visible.node->IsWithin(holder))
            return label->Text();
    throw std::runtime_error(fmt::format("{} shows no label", holder.Path()));
}

std::vector<std::string> Playtest::Screens() {
    std::vector<std::string> names;
    for (const Node* layer : GetEngine().GetScene().Canvas().Children())
        if (layer->Name() == "Screens")
            for (const Node* screen : layer->Children())
                if (screen->IsActiveInScene())
                    names.push_back(screen->Name());
    return names;
}

void Playtest::Draw() {
    // Window and renderer are made on the first draw, so a run that draws nothing needs neither.
    // They belong to the Run, so after a restart they are made anew.
    if (!_run->renderer)
        _run->renderer.emplace(_run->window.emplace(Window::Offscreen(*_options.launch.size)).GetRenderer());
    _run->engine.Draw(*_run->renderer);
}

Playtest::DrawStats Playtest::Shot(const std::filesystem::path& file) {
    // Draws without a step, so the picture shows the game as it stands, and the counts below are
    // read after that draw.
    Draw();
    Renderer& renderer = *_run->renderer;
    renderer.SavePng(file);
    return {renderer.DrawCalls(), renderer.Quads()};
}
