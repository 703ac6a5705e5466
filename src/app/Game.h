#pragma once

namespace Host {
class Registry;
}

namespace Karvel {

enum class Flow { Live, Alternative };

/// Makes every component and asset class of the game known to the content loader.
void RegisterGameTypes(Host::Registry& registry);

/// Starts the game on the running engine: the first scene is up after the next frame.
void StartGame(Flow flow);

} // namespace Karvel
