#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Measures the ground under the creature, and keeps the invisible floor that it walks on at leg height above that.
class WalkingFloorAdjuster final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    float CurrentFloorYPosition() const { return _currentFloorYPosition; }

private:
    void OnPhysicsStep() override;

    Host::Ref<Host::Transform> _walkingFloor;
    Host::Ref<Creature> _creature;
    Host::LayerMask _raycastMask;
    float _lerpSpeed = 5;

    float _currentFloorYPosition = 0;
};

} // namespace Karvel::Scripts::Game::Player
