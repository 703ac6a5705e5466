#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Keeps a box collider around the feet that are in use.
class VisualTargetSizeUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnPhysicsStep() override;

    Host::Ref<Creature> _creature;
    Host::Ref<Host::BoxCollider> _boxCollider;
};

} // namespace Karvel::Scripts::Game::Player
