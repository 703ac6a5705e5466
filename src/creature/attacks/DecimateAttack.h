#pragma once

#include "creature/attacks/CreatureAttack.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// The creature leaps into the enemy, which swells, turns black and bursts; the creature comes out healed.
class DecimateAttack final : public CreatureAttack {
public:
    void Describe(Host::Fields& fields) override;
    void DeInitializeBehaviour() override;

private:
    void Perform(Victim victim) override;

    float CalculateMoveDuration(const World::IAttackable& victim) const;
    /// Takes movement away and holds the legs where they are.
    void PrepareCreatureForAttack();
    void RetractLegsInsideAttackableBody();
    void MoveCreatureVisualSphereDown(float duration);
    void ScaleAttackableUp(World::IAttackable& victim, float duration);
    void ScaleCreatureSphereDown(float duration);
    void MoveAndAttack(Victim victim, float duration);
    void Burst(World::IAttackable& victim);
    void RestoreCreatureStateBeforeAttack();

    /// The leap, from no distance to the edge of the creature's reach.
    Host::Vec2 _minMaxMoveDuration{0.1f, 0.8f};
    Host::Template<ParticleVfx> _decimateVfxPrefab;
    float _attackHeight = 1.5f;

    Host::Tween _moveTween;
    Host::Tween _hideLegsTween;
    Host::Tween _moveVisualTween;
    Host::Tween _scaleSphereTween;
    Host::Tween _attackableScaleTween;
    /// The wait for the burst, then the wait for the legs to regrow.
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::Player
