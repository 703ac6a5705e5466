/*
 * Declares the dash attack, whose authored ranges and curves shape a single tween.
 */
#pragma once

#include "creature/attacks/CreatureAttack.h"

namespace Karvel::Scripts::Game::Player {

/// The creature dashes into the enemy and knocks it flying.
class BumpAttack final : public CreatureAttack {
public:
    void Describe(Host::Fields& fields) override;
    void DeInitializeBehaviour() override { _moveTween.Kill(); }

private:
    void Perform(Victim victim) override;

    const Host::Curve& GetEase(float distanceToAttackable) const;
    void Hit(World::IAttackable& victim, const Host::Vec3& direction);

    // The duration at no distance, then the one at the longest range.
    Host::Vec2 _minMaxMoveDuration{0.1f, 0.5f};
    // Each hit draws its force from between these two.
    Host::Vec2 _minMaxForce{1000, 1500};
    Host::Curve _shortRangeCurve;
    Host::Curve _mediumRangeCurve;
    Host::Curve _longRangeCurve;
    // Kept so that a dash still under way can be stopped when the behaviour goes.
    Host::Tween _moveTween;
};

} // namespace Karvel::Scripts::Game::Player
