/*
 * Turns SDL events into the game's own input, with positions in canvas units. Touches arrive as
 * shares of the window and the mouse in points, so mouse positions are first made into shares;
 * from there both take one path through the pixels and the viewport. An event that matches nothing
 * here comes back empty.
 */
#include "engine/platform/WindowInput.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace {

using Phase = TouchInput::Phase;

constexpr int MouseFinger = -1;

Vec2 FromShare(Vec2 shareOfWindow, const Window& window) {
    return Viewport(window.Pixels()).ToCanvas(shareOfWindow * Vec2(window.Pixels()));
}

// On a display with two pixels to a point, x = 100 in a window 400 points wide is the share 0.25,
// which is pixel 200 of 800.
Vec2 FromPoints(int x, int y, const Window& window) {
    return FromShare(Vec2(x, y) / Vec2(window.Points()), window);
}

TouchInput Finger(Phase phase, const SDL_TouchFingerEvent& finger, const Window& window) {
    return {phase, static_cast<int>(finger.fingerId), FromShare({finger.x, finger.y}, window)};
}

std::optional<InputEvent> MouseButton(Phase phase, const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    return TouchInput{phase, MouseFinger, FromPoints(button.x, button.y, window)};
}

// The sym decides first, so the key that types a q is Q wherever it sits. The place counts just
// for syms beyond ASCII: a comma on a letter's place gives no key.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<Key>('A' + key.sym - SDLK_a);
    // A layout without Latin letters goes by the key's place.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>('A' + key.scancode - SDL_SCANCODE_A);
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_FINGERDOWN: return Finger(Phase::Down, event.tfinger, window);
    case SDL_FINGERMOTION: return Finger(Phase::Move, event.tfinger, window);
    case SDL_FINGERUP: return Finger(Phase::Up, event.tfinger, window);
    case SDL_MOUSEBUTTONDOWN: return MouseButton(Phase::Down, event.button, window);
    case SDL_MOUSEBUTTONUP: return MouseButton(Phase::Up, event.button, window);
    // Without the left button held, a motion is mere hovering and gives no input.
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            return TouchInput{Phase::Move, MouseFinger, FromPoints(event.motion.x, event.motion.y, window)};
        break;
    case SDL_MOUSEWHEEL:
        return WheelInput{FromPoints(event.wheel.mouseX, event.wheel.mouseY, window), event.wheel.preciseY};
    case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym))
            return KeyInput{*key, event.key.repeat != 0};
        break;
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    }
    return std::nullopt;
}
