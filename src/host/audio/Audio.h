#pragma once

namespace Host::Audio {

/// Makes this run audible; until then sounds only reach the journal. With no sound device it says so and gives false.
bool OpenDevice();

/// Holds every sound while the game is paused. Call it once per turn of the main loop, also when no frame runs.
void FollowPause();

} // namespace Host::Audio
