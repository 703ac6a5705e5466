#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Kills an enemy on the spot and sends it flying away from a point. A boss is left alone: it has to be fought.
void KnockAway(World::IAttackable& attackable, const Host::Vec3& origin, float force);

} // namespace Karvel::Scripts::Game::Player
