#pragma once

namespace Karvel {

/// Where a level's machine stands, in either flow.
enum class FlowState { Initialize, MainMenu, Gameplay, Won, Lost };

} // namespace Karvel
