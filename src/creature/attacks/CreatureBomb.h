#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// A blast: while its object is active it blows away the enemies and loose things in its trigger.
class CreatureBomb final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnEnable() override;
    void OnTriggerEnter(Host::Collider& other) override;

    Host::Ref<Host::ParticleSystem> _bombVfx;
    float _forceToAttackable = 2500;
    /// For each unit of mass.
    float _forceToSimpleObject = 500;
    /// Enemies are pushed from below the bomb, so that they fly upwards.
    float _lowerBombPositionBy = 1.5f;
};

} // namespace Karvel::Scripts::Game::Player
