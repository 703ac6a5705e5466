#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {
class IHealth;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

class StaticShooterAnimator;

/// What guards, static shooters and bosses have in common: holding one target, turning to it and firing in rhythm
/// until it is let go or dies. Disabling a shooter stops the aiming and firing but keeps the target.
class Shooter : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    virtual void StopShooting();
    virtual void Shoot() = 0;

protected:
    /// When the shooting animation starts.
    enum class Draw { AtOnce, WithFirstShot };

    /// Does nothing, and answers false, without a target or while one is held.
    bool StartShooting(Player::IHealth* target, Draw draw);
    /// Stops shooting if this is the target that is held.
    void LetGoOf(const Player::IHealth* target);
    bool HasTarget() const { return static_cast<bool>(_target); }
    Host::Vec3 TargetPosition() const;

    void OnDisable() override { StopAllRoutines(); }

    float _startShootingDelay = 1;
    float _shootInterval = 0.3f;

private:
    Host::Routine Aim();
    Host::Routine Fire(Draw draw);

    Host::Ref<StaticShooterAnimator> _shooterAnimator;
    float _aimRotationSpeed = 3;
    Host::Ref<Player::IHealth> _target;
};

} // namespace Karvel::Scripts::Game::World
