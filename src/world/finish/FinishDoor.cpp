/*
 * On start, passes itself to the game mediator, which Construct must have supplied.
 */
#include "world/finish/FinishDoor.h"

#include "flow/IGameMediator.h"

namespace Karvel::Scripts::Game::World {

void FinishDoor::OnStart() {
    _gameMediator->FinishDoorSpawned(*this);
}

} // namespace Karvel::Scripts::Game::World
