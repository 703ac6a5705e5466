#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Takes over an idle ninja that the creature touches, and lets the creature out again where the ninja falls.
class ControlBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnTriggerEnter(Host::Collider& other) override;

    void JumpOnto(World::Ninja& ninja);
    void StartControl();
    void OnNinjaDied();

    Host::Ref<Creature> _creature;

    Host::Ref<World::Ninja> _currentNinja;
    bool _morphWasOn = false;
};

} // namespace Karvel::Scripts::Game::Player
