#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// The plough in front of the creature on bonus levels: it leans into the steering and bowls over whoever it meets.
class PusherObject final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService) { _inputService = &inputService; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Host::Collider& other) override;

    Host::Ref<Host::Transform> _playerTransform;
    Host::Ref<Creature> _creature;
    float _incliningSpeed = 3;

    IInputService* _inputService = nullptr;
};

} // namespace Karvel::Scripts::Game::Player
