/*
 * Compares the saved key count with the number required. Too few keys at creation make the door's
 * body kinematic, and the key event frees it once the amount suffices. A creature entering the
 * trigger while the door is locked is reported to the mediator.
 */
#include "world/finish/FinishDoorLock.h"

#include "creature/body/Creature.h"
#include "flow/IGameMediator.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::World {

void FinishDoorLock::Describe(Host::Fields& fields) {
    fields.Required("doorRigidbody", _doorRigidbody);
    fields.Optional("keysRequired", _keysRequired);
}

void FinishDoorLock::Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator) {
    _saveLoadService = &saveLoadService;
    _gameMediator = &gameMediator;
}

bool FinishDoorLock::IsLocked() const {
    // Both parts must hold: a body that is not kinematic counts as unlocked however few keys there
    // are.
    return _doorRigidbody->IsKinematic() && Keys() < _keysRequired;
}

void FinishDoorLock::OnCreate() {
    // A door that the player can already open is left as it was made.
    if (Keys() < _keysRequired) {
        _doorRigidbody->SetKinematic(true);
    }
    _saveLoadService->PersistentData().PlayerData.OnKeyAdded.Add(this, [this](int keysAmount) {
        // With 3 required, a reported amount of 2 changes nothing, and 3 or more frees the body.
        if (keysAmount >= _keysRequired) {
            _doorRigidbody->SetKinematic(false);
        }
    });
}

void FinishDoorLock::OnTriggerEnter(Host::Collider& other) {
    if (other.GetObject().Find<Player::Creature>() && IsLocked()) {
        _gameMediator->TryEnterFinishLockedDoor();
    }
}

int FinishDoorLock::Keys() const {
    return _saveLoadService->PersistentData().PlayerData.Keys;
}

} // namespace Karvel::Scripts::Game::World
