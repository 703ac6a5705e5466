#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Has a leg re-seat its foot when something comes between the foot and the hip.
class LegCollisionChecker final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnPhysicsStep() override;

    Host::Ref<Leg> _leg;
};

} // namespace Karvel::Scripts::Game::Player
