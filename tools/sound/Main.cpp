/*
 * Renders the recipe named by the first argument into a WAV file; rendering finishes before the
 * writer is called, so a faulty recipe never reaches it.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "sound/Recipe.h"
#include "sound/WaveFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: karvel-sound RECIPE OUT.wav\n");
        return EXIT_FAILURE;
    }
    try {
        Sound::WriteWaveFile(argv[2], Sound::Recipe(argv[1]).Render());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
