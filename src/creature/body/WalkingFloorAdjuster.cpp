/*
 * Each physics step casts a ray down from one unit above this object and eases a separate floor
 * transform towards the hit height, plus a small clearance and the creature's current leg height.
 */
#include "creature/body/WalkingFloorAdjuster.h"

#include "creature/body/Creature.h"
#include "host/physics/Physics.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float RayLength = 10;
constexpr float FloorClearance = 0.1f;
} // namespace

void WalkingFloorAdjuster::Describe(Host::Fields& fields) {
    fields.Required("walkingFloor", _walkingFloor);
    fields.Required("creature", _creature);
    fields.Required("raycastMask", _raycastMask);
    fields.Optional("lerpSpeed", _lerpSpeed);
}

void WalkingFloorAdjuster::OnPhysicsStep() {
    const auto ground =
        Host::Physics::Raycast(GetTransform().Position() + Host::Up, Host::Down, RayLength, _raycastMask);
    // Without a hit, the floor and the last measured height stay as they were.
    if (!ground) {
        return;
    }
    _currentFloorYPosition = ground->point.y + FloorClearance;
    const Host::Vec3 position = _walkingFloor->Position();
    const float height = _currentFloorYPosition + _creature->CurrentSettings().LegsStartHeight();
    // Only the height changes; at speed 5, a 0.02-second step closes a tenth of the gap.
    _walkingFloor->SetPosition(
        Host::Lerp(position, Host::WithY(position, height), _lerpSpeed * Host::Time::DeltaTime()));
}

} // namespace Karvel::Scripts::Game::Player
