#pragma once

namespace Host {

class Display;
class Engine;

/// Plays in a window on the real clock until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
/// It keeps to the target frame rate by sleeping, and only waits for events while in the background.
void RunMainLoop(Engine& engine, Display& display);

} // namespace Host
