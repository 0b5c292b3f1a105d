#include "engine/platform/Window.h"

#include "engine/base/Quoted.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace {

constexpr int IconSize = 128;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, Quoted(SDL_GetError())));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a window that nobody can see.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    if (IsSet("DISPLAY"))
        return "x11";
    throw std::runtime_error("There is no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

glm::ivec2 SizeThatFitsDisplay() {
    // The rest is for the title bar and some air.
    constexpr float ShareOfDisplay = 0.9f;
    const Vec2 reference = Viewport::Reference;
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 scale = Vec2(display.w, display.h) * ShareOfDisplay / reference;
    return glm::round(reference * std::min({scale.x, scale.y, 1.0f}));
}

/// Video and OpenGL then stay up until the process ends, because graphics drivers leak when they are unloaded.
void StartVideo(const char* drivers) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open the game on");
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

Window Window::OnDisplay(const char* title, std::optional<glm::ivec2> size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo(DisplayDrivers());
    SDL_DisableScreenSaver();
    Window window(title, size ? *size : SizeThatFitsDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                  SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(window._window.get(), SmallestSize.x, SmallestSize.y);
    return window;
}

Window Window::Offscreen(glm::ivec2 pixels) {
    // Nobody reads this window's events, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo("offscreen");
    return {"", pixels, 0, 0};
}

Window::Window(const char* title, glm::ivec2 size, std::uint32_t windowFlags, std::uint32_t rendererFlags)
    : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    // Asking for OpenGL at once spares the renderer from making the window a second time. Without it, SDL draws in
    // software.
    for (const std::uint32_t flags : {windowFlags | SDL_WINDOW_OPENGL, windowFlags})
        if (!_window)
            _window.reset(
                SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_window)
        Fail("Cannot open a window");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, rendererFlags));
    if (!_renderer)
        Fail("Cannot draw in the window");
}

glm::ivec2 Window::Pixels() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Points() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(const std::filesystem::path& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source)
        return;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, IconSize, IconSize);
    SDL_RWclose(source);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::SetTextInput(bool wanted) {
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void Window::Present() {
    SDL_RenderPresent(_renderer.get());
}
