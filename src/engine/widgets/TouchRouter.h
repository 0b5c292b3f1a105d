#pragma once

#include "engine/base/Math.h"
#include "engine/base/Weak.h"

#include <map>
#include <string_view>

class InputField;
class Scene;
class ScrollView;
class TouchTarget;

/// The keys that a text field understands besides text.
enum class EditKey { Backspace, Enter };

/// Hands fingers, the wheel and typing to the widgets of a scene's canvas. Points are in canvas units from the middle
/// of the screen, y up. It does nothing between inputs, and whatever it calls may destroy any node.
class TouchRouter {
public:
    /// A control can be touched over at least this many canvas units each way.
    static constexpr float SmallestTouchArea = 80;

    explicit TouchRouter(Scene& scene) : _scene(scene) {}

    void TouchDown(int finger, Vec2 point);
    void TouchMove(int finger, Vec2 point);
    void TouchUp(int finger, Vec2 point);
    /// Ends a touch without a click.
    void TouchCancel(int finger);
    void CancelAllTouches();
    /// How many fingers are down, on a widget or not.
    int TouchCount() const { return static_cast<int>(_touches.size()); }

    /// Positive notches scroll toward the start of the content.
    void Wheel(Vec2 point, float notches);

    /// Whether a text field has the keyboard, so that keys are not meant for the game.
    bool IsEditingText() const;
    /// UTF-8.
    void TypeText(std::string_view text);
    void PressKey(EditKey key);

    /// What a touch at the point would go to, or null: the target drawn last, where a control that is hit squarely
    /// wins over the grown margin of another.
    TouchTarget* HitTest(Vec2 point) const;

private:
    struct Touch {
        Vec2 start{0};
        Weak<TouchTarget> pressed;
        /// The scroll view that the finger came down in.
        Weak<ScrollView> scrollView;
        bool dragging = false;
    };

    bool IsHeld(const TouchTarget& target) const;
    void EndTouch(int finger, const TouchTarget* liftedOn);

    Scene& _scene;
    std::map<int, Touch> _touches;
    Weak<InputField> _focus;
};
