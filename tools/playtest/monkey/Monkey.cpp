/*
 * Plays the game at random to shake out faults, with every choice drawn from the playtest's own
 * random numbers so that a seed can repeat it. Run goes step by step: a mood decides how often and
 * on what to act, Act posts touches and other input, MoveFingers carries on the touches that are
 * down, and Step lets the game run. The presses counted in the report feed back into the choice of
 * the next control. Since each draw shifts all later ones, adding or reordering a draw changes
 * what a seed plays.
 */
#include "tools/playtest/monkey/Monkey.h"

#include "engine/widgets/Button.h"
#include "tools/playtest/Playtest.h"

namespace {

using Phase = TouchInput::Phase;

enum class Mood {
    /// Tries everything, at a brisk pace.
    Curious,
    /// Several fingers in almost every frame, which finds what lies between two steps of a flow.
    Frantic,
    /// Starts battles and stays in them.
    Fighting,
    /// Lets battles, ads and animations get somewhere.
    Idle
};

// Repeated entries serve as weights: Curious and Fighting hold three of the eight places each,
// Frantic and Idle one.
constexpr std::array Moods{Mood::Curious,  Mood::Curious,  Mood::Curious,  Mood::Frantic,
                           Mood::Fighting, Mood::Fighting, Mood::Fighting, Mood::Idle};
constexpr std::array Keys{Key::C, Key::M, Key::X, Key::Z, Key::Backspace, Key::Enter, Key::Escape};
// Many are meant for number fields, at or past their edges: 99999999999 does not fit into 32 bits,
// and a lone minus or point is no number yet.
constexpr std::array Texts{"0",  "1",     "2",       "3",           "7",    "25",  "-",   "-30",     "0.5", ".", " ",
                           "99", "90000", "-400000", "99999999999", "1e38", "nan", "Жук", "<sprite", "{0}", "\n"};
constexpr std::array<glm::ivec2, 7> WindowSizes{
    {{750, 1334}, {750, 1000}, {1080, 2400}, {540, 960}, {1920, 1080}, {200, 2000}, {1, 1}}};

/// These throw away what the monkey has reached, so it seldom presses them.
constexpr std::array Setbacks{"Cheats/ResetButton",           "LoseButton",      "NextTimelineButton",
                              "Settings/ResetProgressButton", "ExitLevelButton", "StandInAd/CloseButton"};
/// What leads into a battle, is used in one, or clears the way to the next.
constexpr std::array Weapons{"PlayButton",   "TabBattle",      "SpawnButton0", "SpawnButton1",
                             "SpawnButton2", "SkillUseButton", "CloseButton",  "RewardedMeatButton"};

// A name may include its parent, as in Cheats/ResetButton, to tell apart buttons that share their
// last name.
bool IsAmong(const Node& node, std::span<const char* const> names) {
    return std::ranges::any_of(names, [&](const char* name) { return PathEndsWith(node, name, true); });
}

// Null is not ready. A button must be clickable at the moment, while for other targets being a
// control is enough.
bool IsReady(const TouchTarget* target) {
    const auto* button = dynamic_cast<const Button*>(target);
    return button ? button->CanClick() : target && target->IsControl();
}

class Monkey {
public:
    Monkey(Playtest& playtest, MonkeyReport& report, MonkeyOptions options)
        : _playtest(playtest), _random(playtest.PlayerRandom()), _report(report), _options(options) {}

    void Run(double seconds) {
        // Counts frames, not steps, so a stride of 3 uses up the time three times as fast. The
        // last step may run a little past the end.
        for (auto frames = std::llround(seconds / Playtest::FrameSeconds); frames > 0; frames -= _stride) {
            if ((_moodFrames -= _stride) < 0)
                ChangeMood();
            if (--_restFrames < 0 && _mood != Mood::Idle) {
                // At least one act, then another with the given chance, all before the game steps.
                // That averages two acts for Frantic and about 1.2 otherwise.
                do
                    Act();
                while (Chance(_mood == Mood::Frantic ? 0.5f : 0.15f));
                // Counted in steps, whatever the stride.
                _restFrames = _random.Range(0, _mood == Mood::Frantic ? 4 : 40);
            }
            MoveFingers();
            Step();
        }
        // With no frames left, MoveFingers lifts every finger, and one more step lets the game see
        // it before the window gets its launch size back.
        for (Finger& finger : _fingers)
            finger.framesLeft = 0;
        MoveFingers();
        Step();
        Resize(*_playtest.Options().launch.size);
    }

private:
    struct Finger {
        int id;
        Vec2 point;
        /// Per frame.
        Vec2 velocity;
        // The Moves still to come. With 2 the finger posts Move, Move and Up, and with 0 it goes
        // down and up within the same step.
        int framesLeft;
    };

    Engine& GetEngine() const { return _playtest.GetEngine(); }
    bool Chance(float share) { return _random.Value() < share; }

    void Step() {
        _playtest.Step(_stride);
        if (!GetEngine().IsSuspended()) {
            const FrameClock& clock = GetEngine().GetRuntime().clock;
            // The smaller of the two keeps a sped-up game from counting as more play than it was:
            // three game seconds in one real second count as one.
            const double seconds = std::min(clock.Delta(TimeBase::Game), clock.Delta(TimeBase::Real));
            _report.gameSeconds += seconds;
            _report.battleSeconds += _playtest.Game().sharedData.InGame ? seconds : 0;
        }
        // Rolled either way, so that a seed gives the same game with and without drawing.
        if (Chance(0.05f) && _options.draws)
            _playtest.Draw();
    }

    // A mood lasts up to 240 frames if Frantic, 480 if Idle and 1200 otherwise. Resting is cut
    // short, so the new mood acts in the same step unless it is Idle. About one mood in seven
    // stutters, with several frames to a step.
    void ChangeMood() {
        if (_options.restarts && Chance(0.3f))
            Restart();
        _mood = _random.Pick(Moods);
        _moodFrames = _random.Range(0, _mood == Mood::Frantic ? 240 : _mood == Mood::Idle ? 480 : 1200);
        _restFrames = 0;
        _stride = Chance(0.15f) ? _random.Range(2, 7) : 1;
    }

    void Restart() {
        constexpr std::array HoursAway{0, 0, 1, 13, 25, 80, -30};
        VirtualDevice& device = _playtest.GetDevice();
        // The clock is moved before the restart, so the game already starts at the new time. 25
        // hours add 90000 seconds, and -30 sets the clock back.
        device.SetLocalTime(device.LocalTime() + 3600 * _random.Pick(HoursAway));
        // These touches belong to the run that is ending, so they are dropped without an Up.
        _fingers.clear();
        ++_report.restarts;
        if (Chance(0.5f))
            _playtest.Restart();
        else
            _playtest.KillAndRestart();
    }

    void Act() {
        // One roll decides, and the gaps between the thresholds are the shares in percent: 75 for
        // controls, 8 each for touches anywhere and drags, 3 for the wheel, 4 for keys. An open
        // text field mostly comes before all that, and Fighting turns the rest into presses of
        // controls.
        const int roll = _random.Range(0, 100);
        if (GetEngine().FrontRouter().IsEditingText() && Chance(0.7f))
            Type();
        else if (roll < 75 || _mood == Mood::Fighting)
            PressControl();
        else if (roll < 83)
            PutFinger(Anywhere(), _random.Range(0, 4));
        else if (roll < 91)
            Drag();
        else if (roll < 94)
            GetEngine().Post(WheelInput{GetEngine().GetViewport().ToCanvas(Anywhere()), _random.Range(-5.0f, 5.0f)});
        else if (roll < 98)
            GetEngine().Post(KeyInput{_random.Pick(Keys)});
        else if (roll < 99)
            Type();
        else
            Resize(_random.Pick(WindowSizes));
    }

    void Type() {
        if (Chance(0.6f))
            GetEngine().Post(TextInput{_random.Pick(Texts)});
        else
            GetEngine().Post(KeyInput{Chance(0.5f) ? Key::Backspace : Key::Enter});
    }

    void Resize(glm::ivec2 size) { GetEngine().SetViewport(Viewport(size)); }

    Vec2 Anywhere() { return GetEngine().GetViewport().Pixels().At({_random.Value(), _random.Value()}); }

    // Points are kept in pixels, as fingers post them, and turned into canvas units only for the
    // hit test.
    const TouchTarget* TargetAt(Vec2 point) const {
        return GetEngine().FrontRouter().HitTest(GetEngine().GetViewport().ToCanvas(point));
    }

    /// Mostly one that is ready and uncovered, or a popup with a single button would hold the monkey for long.
    void PressControl() {
        // One press in ten also accepts controls that are covered or not ready.
        const bool takesAny = Chance(0.1f);
        std::optional<Vec2> choice;
        float highestBid = 0;
        for (const VisibleNode& visible : VisibleNodes(GetEngine())) {
            const auto* target = visible.node->Find<TouchTarget>();
            if (!target || !target->IsControl() || (IsAmong(*visible.node, Setbacks) && !Chance(0.03f)))
                continue;
            const Vec2 point = visible.shown.Center();
            // A weighted lottery: the divisor lies between about 0.01 and 1.01, so luck can raise
            // a bid a hundredfold. A control with appeal 0.1 and a draw of 0.95 bids 1.67 and
            // beats one with appeal 1 and a draw of 0.2, which bids 1.23.
            const float bid = Appeal(*visible.node) / (1.01f - _random.Value());
            // The hit test at the centre must find this very control, or something lies over it. A
            // bid of zero cannot win, as the highest starts there.
            if (bid > highestBid && (takesAny || (IsReady(target) && TargetAt(point) == target))) {
                highestBid = bid;
                choice = point;
            }
        }
        if (choice)
            PutFinger(*choice, _random.Range(0, Chance(0.1f) ? 60 : 4));
    }

    float Appeal(const Node& control) {
        // Even an unlucky weapon bids 99, which another control can pass only with almost perfect
        // luck.
        if (_mood == Mood::Fighting && IsAmong(control, Weapons))
            return 100;
        // It is nearly always in reach, and the popups behind it stop the game.
        if (PathEndsWith(control, "SettingsButton") && !Chance(0.2f))
            return 0;
        const auto presses = _report.presses.find(control.Path());
        // Falls with the presses so far: 1 for a new control, 0.5 after 3 presses, 0.1 after 99.
        return 1 / std::sqrt(1.0f + (presses == _report.presses.end() ? 0 : presses->second));
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        const int frames = _random.Range(2, 30);
        // 400 pixels in 10 frames make 40 a step, so the tenth Move arrives at `to`.
        PutFinger(from, frames, (to - from) / static_cast<float>(frames));
    }

    void PutFinger(Vec2 point, int frames, Vec2 velocity = Vec2{0}) {
        // Looked up before the touch is posted, since the press may change what lies under the
        // point.
        if (const TouchTarget* target = TargetAt(point); IsReady(target))
            ++_report.presses[target->GetNode().Path()];
        // The running count of touches doubles as the finger's id, so overlapping fingers differ.
        // The next line relies on the count just raised.
        _fingers.push_back({++_report.touches, point, velocity, frames});
        _playtest.PostTouch(Phase::Down, _report.touches, point);
    }

    void MoveFingers() {
        for (Finger& finger : _fingers) {
            // The point advances before the Up as well, so a drag is still moving when it lifts.
            finger.point += finger.velocity;
            _playtest.PostTouch(--finger.framesLeft < 0 ? Phase::Up : Phase::Move, finger.id, finger.point);
        }
        std::erase_if(_fingers, [](const Finger& finger) { return finger.framesLeft < 0; });
    }

    Playtest& _playtest;
    // A reference, so the draws made here advance the playtest's generator and the next run goes
    // on from there.
    Random& _random;
    MonkeyReport& _report;
    MonkeyOptions _options;
    std::vector<Finger> _fingers;
    Mood _mood = Mood::Curious;
    int _moodFrames = 300;
    int _restFrames = 0;
    /// Frames to a step. A stuttering device puts events together that otherwise come one after the other.
    int _stride = 1;
};

} // namespace

void RunMonkey(Playtest& playtest, double seconds, MonkeyReport& report, MonkeyOptions options) {
    // Each run gets a new Monkey that starts out Curious. What carries over is the generator and,
    // if the caller passes the same one again, the report with its presses.
    Monkey(playtest, report, options).Run(seconds);
}
