#pragma once

#include "engine/platform/Input.h"

#include <optional>

class Window;
union SDL_Event;

/// What the player did, if the event is input at all. The left mouse button is a finger.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Window& window);
