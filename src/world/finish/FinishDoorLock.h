#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class RigidBody;
} // namespace Host

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::Game::World {

/// Holds a door shut, by keeping its body kinematic, until the player has enough keys. It sits on the door's trigger.
class FinishDoorLock final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator);

    bool IsLocked() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Host::Collider& other) override;

    Host::Ref<Host::RigidBody> _doorRigidbody;
    int _keysRequired = 3;
    Data::PlayerData* _playerData = nullptr;
    IGameMediator* _gameMediator = nullptr;
};

} // namespace Karvel::Scripts::Game::World
