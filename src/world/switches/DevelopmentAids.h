#pragma once

#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
class CreatureSettings;
} // namespace Karvel::Scripts::Game::Player

// These are run by hand while content is being made; the game never calls them.
namespace Karvel::Scripts::Game::World {

class IProjectilesFactory;

/// Gives every bone below its object the prefix that imported animation clips expect.
class ArmatureRenamer final : public Host::Component {
public:
    void Rename();
};

/// Fires a bullet at one of its targets.
class BulletLauncherTester final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IProjectilesFactory& projectilesFactory) { _projectilesFactory = &projectilesFactory; }

    void LaunchBullet();

private:
    std::vector<Host::Ref<Host::Transform>> _targets;
    IProjectilesFactory* _projectilesFactory = nullptr;
};

/// Puts the creature into a size stage.
class CreatureSettingsChangerTest final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void ChangeSettings();

private:
    Host::Ref<Player::Creature> _creature;
    const Player::CreatureSettings* _creatureSettings = nullptr;
};

/// Logs an amount as the counters would show it.
class CurrencyStringTester final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Convert() const;

private:
    float _amount = 0;
};

} // namespace Karvel::Scripts::Game::World
