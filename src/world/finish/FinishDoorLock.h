#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class RigidBody;
} // namespace Host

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

    int Keys() const;

    Host::Ref<Host::RigidBody> _doorRigidbody;
    int _keysRequired = 3;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameMediator* _gameMediator = nullptr;
};

} // namespace Karvel::Scripts::Game::World
