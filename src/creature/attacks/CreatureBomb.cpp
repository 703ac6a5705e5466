/*
 * Plays the blast's effect when its object is activated and pushes what enters its trigger.
 * Enemies are handed to KnockAway, while loose bodies get a force straight away from the bomb's
 * centre.
 */
#include "creature/attacks/CreatureBomb.h"

#include "creature/attacks/KnockAway.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/render/ParticleSystem.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

void CreatureBomb::Describe(Host::Fields& fields) {
    fields.Required("bombVfx", _bombVfx);
    fields.Optional("forceToAttackable", _forceToAttackable);
    fields.Optional("forceToSimpleObject", _forceToSimpleObject);
    fields.Optional("lowerBombPositionBy", _lowerBombPositionBy);
}

void CreatureBomb::OnEnable() {
    _bombVfx->Play();
}

void CreatureBomb::OnTriggerEnter(Host::Collider& other) {
    const Host::Vec3 position = GetTransform().Position();
    if (auto* attackable = other.GetObject().Find<World::IAttackable>()) {
        KnockAway(*attackable, position + Host::Down * _lowerBombPositionBy, _forceToAttackable);
        return;
    }
    Host::RigidBody* body = other.AttachedRigidBody();
    // Kinematic bodies are left alone, and so are bodies below an enemy in the hierarchy, which
    // aren't loose objects.
    if (body && !body->IsKinematic() && !other.GetObject().FindInParents<World::IAttackable>()) {
        // Scaling by mass makes light and heavy things fly alike: at 500 per unit, a mass of 2
        // gets 1000 and a mass of 4 gets 2000.
        body->AddForce(Host::Normalized(other.GetTransform().Position() - position) *
                       (body->Mass() * _forceToSimpleObject));
    }
}

} // namespace Karvel::Scripts::Game::Player
