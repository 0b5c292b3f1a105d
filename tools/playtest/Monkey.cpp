/*
 * Plays at random by posting raw input to the engine. Each frame counts down a rest, starts a
 * burst of actions once it is over, moves the fingers that are down and steps the playtest.
 * Fingers stay in a list across frames, so several can be down together while new actions begin.
 * The choices are drawn from the playtest's own generator, by reference, so a second run continues
 * the sequence and does not repeat it.
 */
#include "tools/playtest/Monkey.h"

#include "engine/widgets/TouchTarget.h"
#include "tools/playtest/Playtest.h"

namespace {

using Phase = TouchInput::Phase;

class Monkey {
public:
    explicit Monkey(Playtest& playtest) : _playtest(playtest), _random(playtest.PlayerRandom()) {}

    int Run(double seconds) {
        for (auto frames = std::llround(seconds / Playtest::FrameSeconds); frames > 0; --frames) {
            // The count starts at 0, so the first frame acts at once. A rest of 3 leaves three
            // frames without new actions. After each action there is one chance in five of another
            // in the same frame.
            if (--_restFrames < 0) {
                do
                    Act();
                while (Chance(0.2f));
                // The long rests let battles and animations get somewhere.
                _restFrames = _random.Range(0, Chance(0.03f) ? 300 : 20);
            }
            MoveFingers();
            _playtest.Step();
        }
        // Zero makes the next decrement negative, so every finger still down is lifted, and the
        // extra step lets the game handle that before the run ends.
        for (Finger& finger : _fingers)
            finger.framesLeft = 0;
        MoveFingers();
        _playtest.Step();
        return _touches;
    }

private:
    struct Finger {
        int id;
        Vec2 point;
        /// Per frame.
        Vec2 velocity;
        // Counted down before each event: 2 gives two moves and then the lift, and 0 lifts in the
        // frame of the touch.
        int framesLeft;
    };

    bool Chance(float share) { return _random.Value() < share; }

    void Act() {
        constexpr std::array Keys{Key::C, Key::M, Key::X, Key::Z, Key::Backspace, Key::Enter, Key::Escape};
        constexpr std::array Texts{"0", "7", "-", "99999999999", ".", "abc", "Жук", "<sprite", "{0}"};
        Engine& engine = _playtest.GetEngine();
        // Out of 100: 65 touches on controls, 15 anywhere, 10 drags, 3 turns of the wheel, 4 keys
        // and 3 texts.
        const int roll = _random.Range(0, 100);
        if (roll < 65)
            PutFinger(OnControl(), _random.Range(0, Chance(0.1f) ? 60 : 4));
        else if (roll < 80)
            PutFinger(Anywhere(), _random.Range(0, 4));
        else if (roll < 90)
            Drag();
        else if (roll < 93)
            engine.Post(WheelInput{engine.GetViewport().ToCanvas(Anywhere()), _random.Range(-5.0f, 5.0f)});
        else if (roll < 97)
            engine.Post(KeyInput{_random.Pick(Keys)});
        else
            engine.Post(TextInput{_random.Pick(Texts)});
    }

    Vec2 Anywhere() { return _playtest.GetEngine().GetViewport().Pixels().At({_random.Value(), _random.Value()}); }

    /// Mostly one that nothing covers, or a popup with a single button would hold the monkey for long.
    Vec2 OnControl() {
        Engine& engine = _playtest.GetEngine();
        const bool evenCovered = Chance(0.2f);
        std::vector<VisibleNode> nodes = VisibleNodes(engine);
        // A node that does not suit is swapped to the back and removed, so none is tried twice and
        // the loop ends. When none is left, the touch goes anywhere.
        while (!nodes.empty()) {
            std::swap(nodes[_random.Range(0, static_cast<int>(nodes.size()))], nodes.back());
            const Vec2 point = nodes.back().shown.Center();
            const auto* target = nodes.back().node->Find<TouchTarget>();
            if (target && target->IsControl() &&
                (evenCovered || engine.FrontRouter().HitTest(engine.GetViewport().ToCanvas(point)) == target))
                return point;
            nodes.pop_back();
        }
        return Anywhere();
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        const int frames = _random.Range(2, 30);
        // The distance is spread over the frames: 300 pixels in 30 frames are 10 per frame, and
        // the last move lands on `to`.
        PutFinger(from, frames, (to - from) / static_cast<float>(frames));
    }

    void PutFinger(Vec2 point, int frames, Vec2 velocity = Vec2{0}) {
        // The running count doubles as the finger's id, so no two fingers of a run share one.
        _fingers.push_back({++_touches, point, velocity, frames});
        _playtest.PostTouch(Phase::Down, _touches, point);
    }

    void MoveFingers() {
        for (Finger& finger : _fingers) {
            finger.point += finger.velocity;
            _playtest.PostTouch(--finger.framesLeft < 0 ? Phase::Up : Phase::Move, finger.id, finger.point);
        }
        // Erased after the loop, since removing fingers inside it would invalidate the iteration.
        std::erase_if(_fingers, [](const Finger& finger) { return finger.framesLeft < 0; });
    }

    Playtest& _playtest;
    Random& _random;
    std::vector<Finger> _fingers;
    int _touches = 0;
    int _restFrames = 0;
};

} // namespace

int RunMonkey(Playtest& playtest, double seconds) {
    return Monkey(playtest).Run(seconds);
}
