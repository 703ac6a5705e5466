#pragma once

#include "host/Host.h"

namespace Host {
class Animator;
class CharacterController;
class NavMeshAgent;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Tells a person's animator how fast the person is moving.
class WalkAnimator : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnUpdate() override;

    virtual Host::Vec3 Velocity() const = 0;

    Host::Ref<Host::Animator> _animator;
};

/// For those who walk the navigation mesh.
class NavMeshAgentWalkAnimator final : public WalkAnimator {
public:
    void Describe(Host::Fields& fields) override;

private:
    Host::Vec3 Velocity() const override;

    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
};

/// For those whom the player steers.
class CharacterControllerWalkAnimator final : public WalkAnimator {
public:
    void Describe(Host::Fields& fields) override;

private:
    Host::Vec3 Velocity() const override;

    Host::Ref<Host::CharacterController> _characterController;
};

} // namespace Karvel::Scripts::Game::World
