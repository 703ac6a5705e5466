/*
 * Runs the engine one fixed step at a time and notes what each step cost. The constructor launches
 * the game and steps it to the main menu; after that, time moves only when a caller asks for
 * frames. Waits and timeouts count frames, while the real clock serves only for the cost figures
 * and menuUpAt.
 */
#include "playtest/Session.h"

#include <chrono>

#include "app/Game.h"
#include "host/Host.h"
#include "host/platform/Journal.h"
#include "playtest/Allocations.h"
#include "playtest/Failure.h"

namespace Karvel::Playtest {
namespace {

constexpr float LaunchTimeout = 30;

/// For the curtain to lift and the menu to come in.
constexpr float MenuEntrance = 0.75f;

} // namespace

Session::Session(const LaunchOptions& options, std::uint64_t seed, bool drawsEveryFrame)
    : _engine(options.EngineSettings(seed)), _drawsEveryFrame(drawsEveryFrame) {
    Host::Screen::SetSize(Host::Display::ScreenSizeFor(options.size));
    // Switched on before the launch, so that calls made during it can be recorded too.
    Host::Journal::SwitchOn();
    options.Launch();
    while (CurrentFlowState() != FlowState::MainMenu) {
        if (Seconds() > LaunchTimeout) {
            throw Host::FatalError("the main menu never came up");
        }
        RunFrame();
    }
    _measurements.menuUpAt = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    RunFor(MenuEntrance);
}

void Session::RunFrame() {
    if (_engine.WantsToQuit()) {
        throw Failure("the game has quit");
    }
    // Counted before the background check: time goes on there as well, so loops that wait on
    // Seconds still end.
    ++_frames;
    if (_lifecycle.IsInBackground()) {
        return;
    }
    // Fetched before the clock starts, so that the first drawn frame is not charged for creating
    // the display.
    Host::Display* display = _drawsEveryFrame ? &GetDisplay() : nullptr;
    const int loads = Host::Scenes::LoadCount();
    const auto start = std::chrono::steady_clock::now();
    FrameCost cost;

    const std::uint64_t beforeFrame = allocations.all;
    _engine.RunFrame(Host::Time::StepLength);
    cost.allocations = static_cast<int>(allocations.all - beforeFrame);

    if (display) {
        // Drawing counts only what new allocates, which leaves out direct calls to malloc.
        const std::uint64_t beforeDrawing = allocations.byNew;
        display->Draw();
        display->Present();
        cost.allocations += static_cast<int>(allocations.byNew - beforeDrawing);
        cost.drawCalls = display->Statistics().drawCalls;
        cost.triangles = display->Statistics().triangles;
    }

    cost.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (Host::Scenes::LoadCount() == loads) {
        _measurements.frames.push_back(cost);
    } else {
        _measurements.slowestLoadMilliseconds = std::max(_measurements.slowestLoadMilliseconds, cost.milliseconds);
    }
}

void Session::RunFor(float seconds) {
    // Rounds to whole frames: 0.75 s is 45, 0.02 s is 1, and less than half a step is none. A quit
    // during the wait ends it quietly, where another RunFrame would throw.
    for (int left = Host::RoundToInt(seconds / Host::Time::StepLength); left > 0 && !_engine.WantsToQuit(); --left) {
        RunFrame();
    }
}

float Session::Seconds() const {
    // Worked out from the whole count, so that no rounding error builds up from frame to frame.
    return static_cast<float>(_frames) * Host::Time::StepLength;
}

void Session::Shoot(const std::filesystem::path& file) {
    GetDisplay().Draw();
    if (!GetDisplay().Capture(file)) {
        throw Failure("cannot write " + file.string());
    }
}

Host::Display& Session::GetDisplay() {
    if (!_display) {
        _display.emplace(Host::DisplaySettings{.title = "Karvel", .size = Host::Screen::Size(), .isVisible = false});
    }
    return *_display;
}

} // namespace Karvel::Playtest
