#pragma once

#include "engine/platform/Viewport.h"

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Renderer;
struct SDL_Window;

/// A window with an SDL renderer, on the display or, as its twin, in memory. Opening one throws when it fails.
class Window {
public:
    /// Of a window on the display, in points: the player cannot shrink it below the smallest, and no size asked for
    /// may lie outside them.
    static constexpr glm::ivec2 SmallestSize{180, 240};
    static constexpr glm::ivec2 LargestSize{8192, 8192};

    /// Resizable. Without a size, it takes the game's shape and fits the display.
    static Window OnDisplay(const char* title, std::optional<glm::ivec2> size);
    /// Needs no display.
    static Window Offscreen(glm::ivec2 pixels);

    SDL_Renderer* GetRenderer() const { return _renderer.get(); }
    glm::ivec2 Pixels() const;
    /// In the units of the mouse, which on a dense display are larger than pixels.
    glm::ivec2 Points() const;
    bool IsMinimized() const;

    /// Does nothing when the SVG file cannot be read.
    void SetIcon(const std::filesystem::path& file);
    /// Whether keys produce text, which may bring up a keyboard on the screen.
    void SetTextInput(bool wanted);
    void Present();

private:
    Window(const char* title, glm::ivec2 size, std::uint32_t windowFlags, std::uint32_t rendererFlags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
};
