/*
 * Reads a boss's place and its look points, refusing an empty list because the turning code takes
 * a remainder by its size.
 */
#include "world/bosses/BossPosition.h"

namespace Karvel::Scripts::Game::World {

void BossPosition::Describe(Host::Fields& fields) {
    fields.Required("positionPoint", _positionPoint);
    fields.Required("patrolPoints", _patrolPoints);
    if (_patrolPoints.empty()) {
        fields.Fail("a boss position needs at least one point to look at");
    }
}

} // namespace Karvel::Scripts::Game::World
