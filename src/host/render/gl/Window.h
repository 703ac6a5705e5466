#pragma once

#include "host/render/Display.h"

struct SDL_Window;

namespace Host {

/// The platform's window with a current OpenGL ES 3 context.
class Window {
public:
    explicit Window(const DisplaySettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Int2 PixelSize() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Int2 PointSize() const;

    void Present();

private:
    [[noreturn]] void Fail(std::string_view what);
    void Close();

    bool _isVisible;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// As last asked of the platform; none before the first picture.
    int _swapInterval = -1;
};

} // namespace Host
