#pragma once

#include "creature/attacks/HandAttack.h"

namespace Karvel::Scripts::Game::Player {

/// The hand grabs the enemy and flings it, holding on for the first part of the flight.
class ThrowAttackBase : public HandAttack {
public:
    void Describe(Host::Fields& fields) override;
    void DeInitializeBehaviour() override { _throwTween.Kill(); }

protected:
    void Perform(Victim victim) override;
    virtual void Release(World::IAttackable& victim);

    /// A direction with the given rise, that leans towards an offset as far as the authored limits allow.
    Host::Vec3 Lean(const Host::Vec3& offset, float rise) const;

private:
    /// Of any length.
    virtual Host::Vec3 ThrowDirection(const World::IAttackable& victim) const = 0;

    Host::Vec3 CalculateForceDirection(const World::IAttackable& victim) const;
    Host::Transform& Push(World::IAttackable& victim, float impulse) const;
    void OnReached(Victim victim) override;
    void Carry(Victim victim, Host::Ref<Host::Transform> heldBody);

    float _throwDuration = 0.4f;
    float _minForce = 2.5f;
    float _maxForce = 3;
    Host::Vec2 _minMaxLeftRightThrow{-0.2f, 0.2f};
    Host::Vec2 _minMaxFrontBackThrow{-0.2f, 0.2f};
    /// The lift-off, then the carrying.
    Host::Tween _throwTween;
};

/// Throws up into the air, and a little back over the creature.
class ThrowAttack final : public ThrowAttackBase {
private:
    void Perform(Victim victim) override;
    void Release(World::IAttackable& victim) override;
    Host::Vec3 ThrowDirection(const World::IAttackable& victim) const override;
};

/// Throws the way the creature is going, or away from it when it stands.
class PushThrowAttack final : public ThrowAttackBase {
public:
    void Describe(Host::Fields& fields) override;

private:
    Host::Vec3 ThrowDirection(const World::IAttackable& victim) const override;

    float _yForce = 0.25f;
};

} // namespace Karvel::Scripts::Game::Player
