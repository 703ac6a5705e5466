#pragma once

#include "host/Host.h"

namespace Host {
class Animator;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Switches an armed enemy between its idle and its shooting animation.
class StaticShooterAnimator final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void PlayShootingAnimation();
    void PlayIdleAnimation();

private:
    void Play(int trigger);

    Host::Ref<Host::Animator> _animator;
};

} // namespace Karvel::Scripts::Game::World
