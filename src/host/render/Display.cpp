/*
 * Fits a portrait screen into the window, draws the world and the overlays there, and reads the
 * pixels back. FitScreen sets the origin and size that drawing, pointer conversion and reading
 * share, so it has to run after the window changes and before they do. Draw also serves a pending
 * screenshot, while the finished picture has not yet been presented. Rows run bottom up in GL and
 * top down in a Snapshot, so Read turns them over and At counts back.
 */
#include "host/render/Display.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "host/Host.h"
#include "host/engine/PerRun.h"
#include "host/platform/Screen.h"
#include "host/render/Graphics.h"
#include "host/render/Stage.h"
#include "host/render/gl/Window.h"
#include "host/render/gl/WorldPass.h"

namespace Host {

namespace {

constexpr Int2 WidestShape{3, 4};
constexpr Int2 TallestShape{9, 21};
constexpr Color BarColor = Color::FromHex(0x10142A);
constexpr int BytesPerPixel = 4;

} // namespace

struct Display::State {
    explicit State(const DisplaySettings& settings) : window(settings) {}

    // The window comes first, so that its context outlives every GL object.
    Window window;
    WorldPass world;
    std::vector<std::unique_ptr<IOverlay>> overlays;
    DrawStatistics statistics;
    /// Where the screen lies in the window, in pixels from the bottom left.
    Int2 origin;
    Int2 size;
};

Color Snapshot::At(const Vec2& point) const {
    // Points outside the picture take the nearest edge pixel. In a 540 by 960 picture, (10, 0)
    // lies in the last row, at index 959 * 540 + 10 = 517870.
    const Int2 pixel = glm::clamp(Int2(point), Int2(0), size - 1);
    const int index = (size.y - 1 - pixel.y) * size.x + pixel.x;
    const std::size_t first = static_cast<std::size_t>(index) * BytesPerPixel;
    const auto channel = [&](std::size_t offset) { return static_cast<float>(bytes[first + offset]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Display::Display(const DisplaySettings& settings) : _state(std::make_unique<State>(settings)) {
    FitScreen();
}

Display::~Display() = default;

Int2 Display::ScreenSizeFor(const Int2& windowSize) {
    // The widest screen the height allows and the tallest the width allows, multiplied before
    // dividing to keep precision. A 1000 by 1000 window gives 750 by 2333, and so a screen of 750
    // by 1000.
    const Int2 largest{windowSize.y * WidestShape.x / WidestShape.y, windowSize.x * TallestShape.y / TallestShape.x};
    // At least one pixel each way, so that a window without area does not lead to a division by
    // zero in the aspect ratio.
    return glm::max(glm::min(windowSize, largest), 1);
}

void Display::FitScreen() {
    const Int2 windowSize = _state->window.PixelSize();
    _state->size = ScreenSizeFor(windowSize);
    _state->origin = (windowSize - _state->size) / 2;
    Screen::SetSize(_state->size);
}

Vec2 Display::WindowToScreen(const Vec2& position) const {
    const Vec2 pixels = _state->window.PixelSize();
    // Events count in points, of which a dense display has fewer than pixels, so the position goes
    // through a fraction of the window. Positions on the bars come out below 0 or beyond the
    // screen's size.
    const Vec2 fraction = position / Vec2(_state->window.PointSize());
    return Vec2(fraction.x, 1 - fraction.y) * pixels - Vec2(_state->origin);
}

void Display::Draw() {
    State& state = *_state;
    const Stage& stage = PerRun<Stage>();
    const Camera* camera = stage.cameras.empty() ? nullptr : stage.cameras.back();
    state.statistics = {};

    // The clear colours the bars, or the whole window when no camera is enabled. It is skipped
    // when the world's picture covers everything.
    if (!camera || state.size != state.window.PixelSize()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The stage holds functions that make overlays. Each is called once, when a GL context is
    // there, and the index ties the two lists together, so the stage's list may only grow at its
    // end.
    while (state.overlays.size() < stage.overlays.size()) {
        state.overlays.push_back(stage.overlays[state.overlays.size()]());
    }
    if (camera) {
        state.world.Draw(*camera, state.origin, state.size, state.overlays, state.statistics);
    }

    for (const auto& overlay : state.overlays) {
        // Set anew for each overlay, and the state below is reset after each, so that none depends
        // on what the one before left behind.
        glViewport(state.origin.x, state.origin.y, state.size.x, state.size.y);
        overlay->Draw({state.size, camera, state.statistics});
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
    }

    // Taking the request clears it, so a file that cannot be written is reported once and not on
    // every frame.
    if (const std::filesystem::path file = Graphics::TakeScreenshotRequest(); !file.empty() && !Capture(file)) {
        ReportFault(fmt::format("{} cannot be written: {}", file.string(), IMG_GetError()));
    }
}

void Display::Present() {
    _state->window.Present();
}

bool Display::Capture(const std::filesystem::path& file) const {
    Snapshot snapshot = Read();
    // The surface borrows the snapshot's bytes instead of copying them, so the snapshot is
    // declared first and outlives it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(snapshot.bytes.data(), snapshot.size.x, snapshot.size.y, 8 * BytesPerPixel,
                                           snapshot.size.x * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Snapshot Display::Read() const {
    const Int2 size = _state->size;
    const std::ptrdiff_t rowLength = size.x * BytesPerPixel;
    Snapshot snapshot{size, std::vector<std::uint8_t>(static_cast<std::size_t>(rowLength * size.y))};
    glReadPixels(_state->origin.x, _state->origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.bytes.data());

    const auto row = [&](int y) { return snapshot.bytes.begin() + y * rowLength; };
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    // Blending can leave any alpha in the framebuffer, which would make the saved picture
    // see-through.
    for (std::size_t alpha = BytesPerPixel - 1; alpha < snapshot.bytes.size(); alpha += BytesPerPixel) {
        snapshot.bytes[alpha] = 255;
    }
    return snapshot;
}

const DrawStatistics& Display::Statistics() const {
    return _state->statistics;
}

} // namespace Host
