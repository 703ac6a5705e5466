/*
 * Casts a ray from the hip towards the foot on each physics step while the leg is free to move,
 * and a hit makes the leg re-seat its foot.
 */
#include "creature/legs/LegCollisionChecker.h"

#include "creature/legs/Leg.h"
#include "host/physics/Physics.h"

namespace Karvel::Scripts::Game::Player {

namespace {
/// The ray stops short of what the foot stands on.
constexpr float FootClearance = 0.1f;
} // namespace

void LegCollisionChecker::Describe(Host::Fields& fields) {
    fields.Required("leg", _leg);
}

void LegCollisionChecker::OnPhysicsStep() {
    if (!_leg->CanMove()) {
        return;
    }
    const Host::Vec3 toFoot = _leg->HipToFoot();
    // A foot 2 away gets a ray of 1.9; one within 0.1 of the hip gets none.
    const float length = Host::Length(toFoot) - FootClearance;
    if (length > 0 &&
        Host::Physics::Raycast(_leg->StartPointLogic().Position(), toFoot, length, ~_leg->IgnoreLayers())) {
        _leg->FixCollisionProblem();
    }
}

} // namespace Karvel::Scripts::Game::Player
