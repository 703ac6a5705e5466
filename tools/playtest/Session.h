#pragma once

#include <optional>
#include <vector>

#include "app/LaunchOptions.h"
#include "host/platform/Lifecycle.h"
#include "host/render/Display.h"

namespace Karvel::Playtest {

/// What one frame cost.
struct FrameCost {
    float milliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;
    int allocations = 0;
};

struct Measurements {
    std::vector<FrameCost> frames;
    /// Frames that load a scene are kept apart from the others.
    float slowestLoadMilliseconds = 0;
    /// When the first main menu was up, and drawn if frames are, by the system's monotonic clock in seconds.
    double menuUpAt = 0;
};

/// The real game on a virtual clock of 60 frames a second.
class Session {
public:
    /// Launches the game and runs it until the first main menu is up.
    Session(const LaunchOptions& options, std::uint64_t seed, bool drawsEveryFrame);

    /// One frame, unless the game is in the background. It is a Failure once the game has quit.
    void RunFrame();
    void RunFor(float seconds);
    /// Virtual seconds so far, paused ones included.
    float Seconds() const;

    void Shoot(const std::filesystem::path& file);

    Host::Lifecycle& GetLifecycle() { return _lifecycle; }

    /// Since the last call.
    Measurements TakeMeasurements() { return std::exchange(_measurements, {}); }

private:
    Host::Display& GetDisplay();

    Host::Engine _engine;
    Host::Lifecycle _lifecycle{_engine};
    std::optional<Host::Display> _display;
    bool _drawsEveryFrame;
    std::int64_t _frames = 0;
    Measurements _measurements;
};

} // namespace Karvel::Playtest
