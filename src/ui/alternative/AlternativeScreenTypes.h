#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::NewGame {

/// The armory, the skin upgrade shop and the other screens that only the alternative flow has.
void RegisterAlternativeScreenTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::NewGame
