#include "host/render/gl/Window.h"

#include <fstream>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/render/gl/Gl.h"

namespace Host {

namespace {

constexpr Int2 SmallestSize{135, 240};
/// What a title bar and the like take of the desktop's height.
constexpr int FrameHeight = 48;

/// With no desktop SDL falls back to drivers that show nothing.
bool CanBeSeen(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Looking for a Wayland compositor where there can be none prints a complaint of its own.
void SkipAbsentCompositor() {
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR") &&
        !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
}

Int2 FittedToDesktop(const Int2& size) {
    SDL_Rect desktop{};
    const bool isTooTall = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < size.y;
    return isTooTall ? size * (desktop.h - FrameHeight) / size.y : size;
}

/// The GL driver keeps state of its own beyond its last context, and Mesa unloads it with its last display, which
/// throws that state away unreferenced and makes the next window load it afresh. So it stays loaded for the run.
void KeepDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("_dri.so")) {
            dlopen(line.substr(line.find('/')).c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace

Window::Window(const DisplaySettings& settings) : _isVisible(settings.isVisible) {
    if (_isVisible) {
        SkipAbsentCompositor();
    } else {
        // Nobody reads the events of a hidden window, so SDL must not turn signals into them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (_isVisible && !CanBeSeen(SDL_GetCurrentVideoDriver()))) {
        Close();
        throw FatalError("there is no display to open a window on: start the game from a desktop");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Int2 size = _isVisible ? FittedToDesktop(settings.size) : settings.size;
    const Uint32 flags = _isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (!_window) {
        Fail("the window cannot be opened");
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    KeepDriverLoaded();
    if (_isVisible) {
        SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() {
    Close();
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Int2 Window::PointSize() const {
    Int2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Present() const {
    if (_isVisible) {
        SDL_GL_SwapWindow(_window);
    } else {
        glFinish();
    }
}

void Window::Fail(std::string_view what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw FatalError(message);
}

void Window::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace Host
