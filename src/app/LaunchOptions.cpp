/*
 * Turns command-line options into engine settings and a started game. AddTo ties the options to
 * the members, so EngineSettings and Launch give the user's choices only after the command line
 * has been parsed.
 */
#include "app/LaunchOptions.h"

#include "app/Game.h"
#include "host/kit/KitSettings.h"
#include "host/platform/Folders.h"

namespace Karvel {
namespace {

constexpr const char* ApplicationName = "karvel";

} // namespace

void LaunchOptions::AddTo(Host::CommandLine& commandLine) {
    // The defaults in the help texts are written by hand and must follow the initial values in the
    // struct.
    commandLine.AddChoice("--flow", flow, {"live", "alternative"}, "the level flow to play (live)");
    commandLine.AddPath("--save-dir", saveFolder, "the folder of save.json");
    commandLine.AddPath("--content", contentFolder, "the content folder (the one that came with the program)");
    commandLine.AddPath("--kit", kitFile, "a YAML file with the local publisher kit's answers");
    commandLine.AddSize("--size", size, "the window's size in pixels (540x960)");
}

Host::EngineSettings LaunchOptions::EngineSettings(std::uint64_t seed) const {
    // An empty path means that the option was not given. The sound folder has no option and is
    // always the shipped one.
    return {
        .contentFolder = contentFolder.empty() ? Host::Folders::Shipped(ApplicationName, "content") : contentFolder,
        .soundFolder = Host::Folders::Shipped(ApplicationName, "sounds"),
        .saveFolder = saveFolder.empty() ? Host::Folders::UserData(ApplicationName) : saveFolder,
        .seed = seed,
    };
}

void LaunchOptions::Launch() const {
    // The kit's answers have to be set before StartGame runs.
    if (!kitFile.empty()) {
        Host::LoadKitFile(kitFile);
    }
    StartGame(flow == "alternative" ? Flow::Alternative : Flow::Live);
}

} // namespace Karvel
