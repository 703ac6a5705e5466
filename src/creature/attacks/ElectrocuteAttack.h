#pragma once

#include "creature/attacks/HandAttack.h"

namespace Karvel::Scripts::Game::Player {

/// The hand reaches out, shocks the enemy, lifts it and lets it drop.
class ElectrocuteAttack final : public HandAttack {
public:
    void Describe(Host::Fields& fields) override;
    void DeInitializeBehaviour() override;

private:
    void Perform(Victim victim) override;
    void OnReached(Victim victim) override;

    Host::Template<ParticleVfx> _electrocuteVfx;
    float _heightToMoveAttackable = 1.5f;
    float _electroDuration = 0.75f;
    Host::Curve _moveUpEase;
    /// The end of the hold.
    Host::Tween _grabTween;
    Host::Tween _moveUpTween;
};

} // namespace Karvel::Scripts::Game::Player
