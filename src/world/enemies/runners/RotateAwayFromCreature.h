#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

class Attackable;

/// Keeps a character's back, or its face, to the creature for as long as it lives.
class RotateAwayFromCreature final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Player::Creature& creature) { _creature = &creature; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool _rotateToCreature = false;
    Host::Ref<Attackable> _attackable;
    Player::Creature* _creature = nullptr;
};

} // namespace Karvel::Scripts::Game::World
