/*
 * Two triggers act on what touches them, one by handing a rigid body over to physics and one by
 * switching a renderer on, while a third component works from a timer alone.
 */
#include "world/elements/Debris.h"

#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/render/MeshRenderer.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::World {

void GroundFragmentor::OnTriggerEnter(Host::Collider& other) {
    if (Host::RigidBody* body = other.AttachedRigidBody()) {
        body->SetKinematic(false);
    }
}

void MeshRendererEnabler::OnTriggerEnter(Host::Collider& other) {
    if (auto* renderer = other.GetObject().Find<Host::MeshRenderer>()) {
        renderer->SetEnabled(true);
    }
}

void ScaleDownAndDeactivate::Describe(Host::Fields& fields) {
    fields.Optional("delay", _delay);
    fields.Optional("scaleDuration", _scaleDuration);
}

void ScaleDownAndDeactivate::OnStart() {
    StartRoutine(Vanish());
}

Host::Routine ScaleDownAndDeactivate::Vanish() {
    co_await Host::Wait(_delay);
    // With the defaults the shrinking starts 3 seconds after OnStart and the object is switched
    // off at about 4, once the scale has reached zero.
    Host::Tweens::Scale(this, GetTransform(), 0.0f, _scaleDuration).OnComplete([this] {
        GetObject().SetActive(false);
    });
}

} // namespace Karvel::Scripts::Game::World
