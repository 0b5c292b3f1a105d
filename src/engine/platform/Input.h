#pragma once

#include "engine/base/Math.h"

#include <string>
#include <variant>

// What the player does, as the platform reports it. Positions are in canvas units from the middle of the screen.

// clang-format off
enum class Key {
    Backspace, Enter, Escape,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

struct TouchInput {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    /// Tells the fingers on the screen apart. The mouse is one of them.
    int finger = 0;
    Vec2 position{0};
};

struct WheelInput {
    Vec2 position{0};
    /// Positive away from the player.
    float notches = 0;
};

struct KeyInput {
    Key key = Key::Escape;
    /// The key is being held, not newly pressed.
    bool repeat = false;
};

struct TextInput {
    /// UTF-8.
    std::string text;
};

using InputEvent = std::variant<TouchInput, WheelInput, KeyInput, TextInput>;
