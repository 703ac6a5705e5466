/*
 * Parses the options and, once they are known, sets up the display, engine and devices, starts the
 * game and runs the main loop.
 */
#include <random>

#include "app/LaunchOptions.h"
#include "host/audio/Audio.h"
#include "host/platform/Haptics.h"
#include "host/platform/MainLoop.h"
#include "host/render/Display.h"

int main(int argc, char** argv) {
    Karvel::LaunchOptions options;
    Host::CommandLine commandLine("karvel", "A one-finger action game: hunt, grow, hide and get out.");
    options.AddTo(commandLine);

    return commandLine.Run(argc, argv, [&options] {
        Host::Display display({.title = "Karvel", .size = options.size});
        // Declared after the display and so destroyed before it. The random seed makes runs
        // differ.
        Host::Engine engine(options.EngineSettings(std::random_device()()));
        Host::Audio::OpenDevice();
        Host::Haptics::OpenDevice();
        options.Launch();
        Host::RunMainLoop(engine, display);
        return true;
    });
}
