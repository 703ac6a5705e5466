#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/render/Overlay.h"

namespace Host {

struct DisplaySettings {
    std::string title;
    Int2 size{540, 960};
    /// False draws into memory, and needs no desktop.
    bool isVisible = true;
};

/// The pixels of a picture as RGBA bytes, top row first.
struct Snapshot {
    Int2 size;
    std::vector<std::uint8_t> bytes;

    /// In screen pixels, y up.
    Color At(const Vec2& point) const;
};

/// The window and its GL context. The engine runs without one, and one can be made at any time of a run.
/// It owns every GL object and nothing in the engine points at it, so the two may be destroyed in either order; but it
/// serves one run only, and its methods need the engine. One exists at a time.
class Display {
public:
    /// Sets the Screen's size. A FatalError says so when there is no desktop or no OpenGL ES 3.
    explicit Display(const DisplaySettings& settings);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The largest portrait screen, from 3:4 to 9:21, that fits a window.
    static Int2 ScreenSizeFor(const Int2& windowSize);

    /// Follows the window's size with the Screen's. Call it after the window's events and before the frame.
    void FitScreen();
    /// From a position as the window's mouse events give it to screen pixels, y up.
    Vec2 WindowToScreen(const Vec2& position) const;

    /// Draws the world and the overlays as they stand.
    void Draw();
    /// Shows what was drawn; without a window, waits until it is finished.
    void Present();

    /// Both give what was drawn last, so call them before Present. False when the file cannot be written.
    bool Capture(const std::filesystem::path& file) const;
    Snapshot Read() const;

    /// Of the last Draw, shadows and overlays included.
    const DrawStatistics& Statistics() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Host
