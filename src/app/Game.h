#pragma once

#include "flow/FlowState.h"

namespace Host {
class Registry;
}

namespace Karvel {

enum class Flow { Live, Alternative };

/// Makes every component and asset class of the game known to the content loader, unless they already are.
void RegisterGameTypes(Host::Registry& registry);

/// Starts the game on the running engine, whose kit answers must be set by now. The main menu is up a few frames later.
void StartGame(Flow flow);

/// The state of the active scene's level; Initialize while there is none yet.
FlowState CurrentFlowState();

} // namespace Karvel
