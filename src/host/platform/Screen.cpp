#include "host/platform/Screen.h"

#include <SDL.h>

namespace Host::Screen {
namespace {

// It belongs to the window, which outlives the engine, rather than to the run.
Int2 screenSize = DefaultSize;

} // namespace

Int2 Size() {
    return screenSize;
}

void SetSize(Int2 size) {
    screenSize = size;
}

void KeepAwake() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisableScreenSaver();
    }
}

} // namespace Host::Screen
