/*
 * Passes changes of foreground and background on to the engine: focus goes before the pause and
 * returns after the resume, and a repeated state sends nothing.
 */
#include "host/platform/Lifecycle.h"

#include "host/engine/Engine.h"

namespace Host {

void Lifecycle::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) {
        return;
    }
    if (isInBackground) {
        _engine.SetFocus(false);
        _engine.Pause();
    } else {
        _engine.Resume();
        _engine.SetFocus(true);
    }
}

void Lifecycle::Close() {
    if (!_engine.WantsToQuit()) {
        SetInBackground(true);
    }
}

} // namespace Host
