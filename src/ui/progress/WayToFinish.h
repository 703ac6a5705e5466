#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {
class FinishDoor;
}

namespace Karvel::Scripts::UI {

/// The creature's way to the finish door, for a widget that shows it. The widget hears of both from the event hub, and
/// measures the way as the level's progress does: 0 where the creature stood once both were known, 1 as far from the
/// world's origin as the door.
class WayToFinish {
protected:
    /// Both come once a level, in either order.
    void FollowSpawns(Host::Component& widget, IGameMediator& gameMediator);
    /// Nothing is measured until both are known, nor for a creature that began at the door.
    bool IsMeasured() const;
    /// At the current positions, and not clamped.
    float Progress() const;

    Host::Ref<Game::World::FinishDoor> _finishDoor;
    Host::Ref<Game::Player::Creature> _creature;
    float _maxDistanceToEnd = 0;

private:
    void TakeMaxDistance();
};

} // namespace Karvel::Scripts::UI
