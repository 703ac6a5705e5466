#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

class ISfxPlayer;

/// Makes a loose prop knock when it is hit: the louder, the harder the hit and the nearer the creature.
class ColliderSoundEffect final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISfxPlayer& sfxPlayer, Player::Creature& creature);

private:
    void OnEnable() override;
    void OnContactEnter(const Host::Contact& contact) override;

    Host::Routine Rest();

    float _delayBetweenEffect = 1;
    ISfxPlayer* _sfxPlayer = nullptr;
    Player::Creature* _creature = nullptr;
    bool _canPlay = true;
};

} // namespace Karvel::Scripts::Game::World
