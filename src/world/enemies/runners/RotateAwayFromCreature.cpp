/*
 * Late in each update, turns the character away from the creature or towards it, until its
 * attackable's Die event disables the component.
 */
#include "world/enemies/runners/RotateAwayFromCreature.h"

#include "creature/body/Creature.h"
#include "world/enemies/Attackable.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float MinDistance = 0.5f;

} // namespace

void RotateAwayFromCreature::Describe(Host::Fields& fields) {
    fields.Optional("rotateToCreature", _rotateToCreature);
    fields.Required("attackable", _attackable);
}

void RotateAwayFromCreature::OnCreate() {
    _attackable->Die.Add(this, [this] { SetEnabled(false); });
}

void RotateAwayFromCreature::OnLateUpdate() {
    const Host::Vec3 away = Host::Flat(GetTransform().Position() - _creature->GetTransform().Position());
    // At 0.5 or less the last rotation is kept, since a very short offset swings with small moves
    // and a zero one gives no direction.
    if (Host::Length(away) > MinDistance) {
        GetTransform().SetRotation(Host::LookRotation(_rotateToCreature ? -away : away));
    }
}

} // namespace Karvel::Scripts::Game::World
