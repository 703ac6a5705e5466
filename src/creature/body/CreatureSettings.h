/*
 * Holds the tuning of one size stage as plain numbers that other components read through getters.
 * There are no setters, and the fields are bound in Describe, so moving to another size means
 * pointing the creature at another object, not editing this one. The settings changer tells stages
 * apart by address, so two objects with equal numbers are still different stages.
 */
#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// One size stage of the creature.
class CreatureSettings final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    // The base that skin, upgrade, fever and boost multiply, before the cap in CreatureMovement is
    // applied.
    float MoveSpeed() const { return _moveSpeed; }
    // Height gained per second against a wall, before the multipliers for skin, upgrade and fever.
    // Boost does not affect it.
    float ClimbSpeed() const { return _climbSpeed; }
    // The length of the ray cast from the creature's root along its motion; a hit within it starts
    // the climb.
    float DistanceToStartClimb() const { return _distanceToStartClimb; }
    float DelayBetweenLegsUpdate() const { return _delayBetweenLegsUpdate; }
    /// The height of the creature's root above the floor.
    float LegsStartHeight() const { return _legsStartHeight; }
    // The local scale of the sphere model. It is set at once on start and animated on later stage
    // changes.
    float SphereSize() const { return _sphereSize; }
    // With the default 5, the legs at indices 0 to 4 are in use and those from 5 on are put away.
    int LegsCount() const { return _legsCount; }
    /// The radius of the ring of feet.
    float EndPointsParentSize() const { return _endPointsParentSize; }
    float AttackBehaviourRadius() const { return _attackBehaviourRadius; }
    /// Nearer enemies are attacked without being steered at.
    float DistanceToStartAttack() const { return _distanceToStartAttack; }
    /// How far in front of the creature the pusher sits.
    float CouchZOffset() const { return _couchZOffset; }
    float StepMaxAllowedLength() const { return _stepMaxAllowedLength; }
    float StepMaxAllowedLengthMultiplier() const { return _stepMaxAllowedLengthMultiplier; }
    float StepDistanceInFront() const { return _stepDistanceInFront; }
    float StepRandomCircleRadius() const { return _stepRandomCircleRadius; }
    float StepDistanceToWallCheck() const { return _stepDistanceToWallCheck; }
    float AnimationYMultiplier() const { return _animationYMultiplier; }
    float LegShowDuration() const { return _legShowDuration; }
    float LegHideDuration() const { return _legHideDuration; }
    float DamageMultiplier() const { return _damageMultiplier; }
    float AddHealthMultiplier() const { return _addHealthMultiplier; }
    float SteppedForceMultiplier() const { return _steppedForceMultiplier; }
    float ThrowForceMultiplier() const { return _throwForceMultiplier; }
    float CameraDistance() const { return _cameraDistance; }
    // Two numbers in one vector: the default has the lower in x and the higher in y, and the delay
    // below is laid out alike.
    Host::Vec2 MinMaxDecimateHideDuration() const { return _minMaxDecimateHideDuration; }
    Host::Vec2 MinMaxDecimateHideDelay() const { return _minMaxDecimateHideDelay; }

private:
    float _moveSpeed = 4;
    float _climbSpeed = 3;
    float _distanceToStartClimb = 0.75f;
    float _delayBetweenLegsUpdate = 0.35f;
    // Also the lowest height at which CreatureSystems::ReappearAt leaves a position as it is;
    // anything lower is raised by this amount.
    float _legsStartHeight = 0.15f;
    float _sphereSize = 0.6f;
    int _legsCount = 5;
    float _endPointsParentSize = 2;
    float _attackBehaviourRadius = 4;
    float _distanceToStartAttack = 2;
    float _couchZOffset = 2;
    float _stepMaxAllowedLength = 0.2f;
    float _stepMaxAllowedLengthMultiplier = 1.5f;
    float _stepDistanceInFront = 3.5f;
    float _stepRandomCircleRadius = 0.3f;
    float _stepDistanceToWallCheck = 3;
    float _animationYMultiplier = 1;
    float _legShowDuration = 0.3f;
    float _legHideDuration = 0.3f;
    // This and the next three multipliers start at 1, which leaves whatever they multiply
    // unchanged.
    float _damageMultiplier = 1;
    float _addHealthMultiplier = 1;
    float _steppedForceMultiplier = 1;
    float _throwForceMultiplier = 1;
    float _cameraDistance = 22;
    Host::Vec2 _minMaxDecimateHideDuration{0.6f, 0.75f};
    Host::Vec2 _minMaxDecimateHideDelay{0.25f, 0.35f};
};

} // namespace Karvel::Scripts::Game::Player
