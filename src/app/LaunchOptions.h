#pragma once

#include <filesystem>
#include <string>

#include "host/engine/Engine.h"
#include "host/platform/CommandLine.h"
#include "host/platform/Screen.h"

namespace Karvel {

/// The options that the game and the playtest driver have in common.
struct LaunchOptions {
    void AddTo(Host::CommandLine& commandLine);

    /// Folders that were not named are found here.
    Host::EngineSettings EngineSettings(std::uint64_t seed) const;

    /// Starts the game on the running engine.
    void Launch() const;

    std::string flow = "live";
    std::filesystem::path saveFolder;
    std::filesystem::path contentFolder;
    std::filesystem::path kitFile;
    Host::Int2 size = Host::Screen::DefaultSize;
};

} // namespace Karvel
