/*
 * Measures a creature's progress to the finish door for a widget that owns the subscriptions. Each
 * spawn handler drops its subscription, stores its object and calls TakeMaxDistance, which takes
 * effect only once both are known.
 */
#include "ui/progress/WayToFinish.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "flow/IGameMediator.h"
#include "world/finish/FinishDoor.h"

namespace Karvel::Scripts::UI {

void WayToFinish::FollowSpawns(Host::Component& widget, IGameMediator& gameMediator) {
    gameMediator.OnCreatureSpawned.Add(&widget, [this, &widget, &gameMediator](Game::Player::Creature& creature) {
        gameMediator.OnCreatureSpawned.RemoveAll(&widget);
        _creature = &creature;
        TakeMaxDistance();
    });
    gameMediator.OnFinishDoorSpawned.Add(&widget, [this, &widget, &gameMediator](Game::World::FinishDoor& door) {
        gameMediator.OnFinishDoorSpawned.RemoveAll(&widget);
        _finishDoor = &door;
        TakeMaxDistance();
    });
}

bool WayToFinish::IsMeasured() const {
    // A zero starting distance would leave Progress no range to map.
    return _creature && _finishDoor && _maxDistanceToEnd != 0;
}

float WayToFinish::Progress() const {
    const float distance = Game::World::DistanceToEnd(*_finishDoor, _creature->GetTransform().Position());
    // The range runs backwards: from a start of 80, a distance of 20 gives 0.75. Callers check
    // IsMeasured first.
    return CustomExtensions::Remap(distance, _maxDistanceToEnd, 0, 0, 1);
}

void WayToFinish::TakeMaxDistance() {
    if (_creature && _finishDoor) {
        _maxDistanceToEnd = Game::World::DistanceToEnd(*_finishDoor, _creature->GetTransform().Position());
    }
}

} // namespace Karvel::Scripts::UI
