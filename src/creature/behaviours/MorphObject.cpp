/*
 * Gives a prop a random kick and spin each time it is enabled, starting from rest in its first
 * rotation. For the next 0.1 seconds contacts also push it along their normals, and after that
 * OnContactStay does nothing.
 */
#include "creature/behaviours/MorphObject.h"

#include "host/physics/Contact.h"
#include "host/physics/RigidBody.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float PushOutDuration = 0.1f;
}

void MorphObject::Describe(Host::Fields& fields) {
    fields.Optional("finalScale", _finalScale);
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("forcePower", _forcePower);
    fields.Optional("torquePower", _torquePower);
}

void MorphObject::OnEnable() {
    // Props are used again, so motion left from the last time has to go before new force is added.
    _rigidbody->SetVelocity(Host::Zero);
    _rigidbody->SetAngularVelocity(Host::Zero);
    GetTransform().SetRotation(_initialRotation);
    // The random point sets only the direction; the strength comes from _forcePower.
    _rigidbody->AddForce(Host::Normalized(Host::Random::InsideUnitSphere()) * _forcePower);
    _rigidbody->AddTorque(Host::Normalized(Host::Random::InsideUnitSphere()) * _torquePower);

    _considerCollision = true;
    _turnCollisionOffTween.Replace(Host::Tweens::After(this, PushOutDuration, [this] { _considerCollision = false; }));
}

void MorphObject::OnDisable() {
    // Ends the push-out time early; the next OnEnable opens it again.
    _turnCollisionOffTween.Complete();
}

void MorphObject::OnContactStay(const Host::Contact& contact) {
    if (_considerCollision) {
        _rigidbody->AddForce(contact.normal, Host::ForceMode::Impulse);
    }
}

} // namespace Karvel::Scripts::Game::Player
