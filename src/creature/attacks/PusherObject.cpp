/*
 * Holds a trigger ahead of the creature, turns it towards the steering and knocks away the enemies
 * that enter it. The distance ahead is set once, at creation, from the creature's settings, while
 * height and lean are corrected on each update.
 */
#include "creature/attacks/PusherObject.h"

#include "creature/attacks/KnockAway.h"
#include "creature/body/Creature.h"
#include "host/physics/Collider.h"
#include "services/input/IInputService.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float MinSqrSteering = 0.001f;
constexpr float PushForce = 100;
} // namespace

void PusherObject::Describe(Host::Fields& fields) {
    fields.Required("playerTransform", _playerTransform);
    fields.Required("creature", _creature);
    fields.Optional("incliningSpeed", _incliningSpeed);
}

void PusherObject::OnCreate() {
    const Host::Vec3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, _creature->CurrentSettings().CouchZOffset()});
}

void PusherObject::OnUpdate() {
    Host::Transform& transform = GetTransform();
    // Cancels the player's height: at a player y of 0.4 the local y becomes -0.4.
    transform.SetLocalPosition(Host::WithY(transform.LocalPosition(), -_playerTransform->Position().y));

    const Host::Vec2 axis = _inputService->Axis();
    // A near-zero axis gives no direction to look along, so the last lean is kept. The limit is on
    // the squared length, which means a deflection of about 0.03.
    if (_inputService->IsTouching() && Host::SqrLength(axis) >= MinSqrSteering) {
        const Host::Quat lean = Host::LookRotation(transform.InverseTransformDirection(Host::OnGround(axis)));
        transform.SetLocalRotation(
            Host::Lerp(transform.LocalRotation(), lean, _incliningSpeed * Host::Time::DeltaTime()));
    }
}

void PusherObject::OnTriggerEnter(Host::Collider& other) {
    if (auto* attackable = other.GetObject().Find<World::IAttackable>()) {
        KnockAway(*attackable, GetTransform().Position(), PushForce);
    }
}

} // namespace Karvel::Scripts::Game::Player
