#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Picks up the coins and keys that its trigger touches.
class CollectorBehaviour final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

} // namespace Karvel::Scripts::Game::Player
