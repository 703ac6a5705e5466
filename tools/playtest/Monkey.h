#pragma once

#include "playtest/Finger.h"
#include "playtest/Session.h"

namespace Karvel::Playtest {

/// Drags, taps, presses keys, resizes the window and leaves the game at random. It only avoids the buttons that quit.
void PlayLikeAMonkey(Session& session, Finger& finger, float seconds);

} // namespace Karvel::Playtest
