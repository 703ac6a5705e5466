#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>

#include "host/base/Owner.h"
#include "host/content/Registry.h"
#include "host/engine/PerRun.h"
#include "host/engine/Phase.h"

namespace Host {

struct EngineSettings {
    std::filesystem::path contentFolder;
    /// Where the build puts the sounds that it renders from their recipes.
    std::filesystem::path soundFolder;
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
};

/// One run of the application: it owns everything else of the host and steps it frame by frame. It knows neither
/// window nor real clock; whoever drives it supplies the frame times and draws. One exists at a time.
/// As an Owner it stands for the application: what must outlive its scene is owned by App().
class Engine final : public Owner {
public:
    explicit Engine(EngineSettings settings);
    ~Engine() override;

    const EngineSettings& Settings() const { return _settings; }
    Registry& Types() { return _types; }

    void RunFrame(float seconds);

    /// Has a system's step run in every later frame.
    void RunInPhase(Phase phase, std::function<void()> step);

    /// Pauses are counted; the components hear of the first and of the last.
    void Pause();
    void Resume();
    bool IsPaused() const { return _pauses > 0; }

    void SetFocus(bool hasFocus);

    /// Ends the run after this frame without a pause notification, so nothing is saved on the way out.
    void Quit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }

private:
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Destruction) + 1;

    void RunPhases(Phase first, Phase last);

    EngineSettings _settings;
    Registry _types;
    std::array<std::deque<std::function<void()>>, PhaseCount> _steps;
    int _pauses = 0;
    bool _hasFocus = false;
    bool _wantsToQuit = false;
};

/// The running engine.
Engine& App();

} // namespace Host
