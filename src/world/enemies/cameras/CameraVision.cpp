#include "world/enemies/cameras/CameraVision.h"

#include "creature/behaviours/MorphBehaviour.h"
#include "creature/body/Creature.h"
#include "host/physics/Collider.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// The guards are sent to the side of the spot from which the creature comes.
constexpr Host::Vec3 AlertOffset{0, 0, -2};

} // namespace

void CameraVision::Describe(Host::Fields& fields) {
    fields.Optional("alertRange", _alertRange);
}

void CameraVision::OnCreate() {
    _creature->GetMorphBehaviour().StartMorph.Add(this, &CameraVision::LoseTarget);
}

void CameraVision::OnUpdate() {
    // A ninja that dies in the spot, or a creature that enters one there, leaves without a report.
    if (_detectedTarget && !_detectedTarget->GetObject().ActiveInHierarchy()) {
        LoseTarget();
    }
}

void CameraVision::OnTriggerEnter(Host::Collider& other) {
    auto* target = other.GetObject().Find<VisionTarget>();
    if (!target) {
        return;
    }
    EnemyEnteredVision.Raise();
    _detectedTarget = target;

    const Host::Vec3 spot = GetTransform().Position();
    for (EnemyVision* guard : EnemyVision::GetAllInRange(spot, _alertRange)) {
        guard->Alert(spot + AlertOffset);
    }
}

void CameraVision::OnTriggerExit(Host::Collider& other) {
    if (_detectedTarget == other.GetObject().Find<VisionTarget>()) {
        LoseTarget();
    }
}

void CameraVision::LoseTarget() {
    if (_detectedTarget) {
        _detectedTarget = nullptr;
        EnemyExitedVision.Raise();
    }
}

} // namespace Karvel::Scripts::Game::World
