#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Walks the creature where the joystick points, and up and over whatever is in the way.
class CreatureMovement final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService, World::ILocationInfoHolder& locationInfoHolder);

    Creature& GetCreature() const { return *_creature; }
    /// The steering axis, laid on the ground.
    Host::Vec3 MovementVector() const;
    float CalculateSpeed() const;
    /// How many times its size stage's own speed the creature walks at, never less than once.
    float PaceOverStage() const;

    float FeverSpeedMultiplier() const { return _feverSpeedMultiplier; }
    void SetFeverSpeedMultiplier(float multiplier) { _feverSpeedMultiplier = multiplier; }
    float BoostSpeedMultiplier() const { return _boostSpeedMultiplier; }
    void SetBoostSpeedMultiplier(float multiplier) { _boostSpeedMultiplier = multiplier; }
    void ChangeRotationSpeedMultiplier(float multiplier) { _rotationSpeedMultiplier = multiplier; }

private:
    void OnPhysicsStep() override;

    /// What walking and climbing share: skin, upgrade and fever.
    float SpeedFactor() const;
    void Climb(const Host::Vec3& toWall);
    void MoveOverEdge(const Host::Vec3& motion);
    void SetClimbing(bool isClimbing);

    float _rotationSpeedMultiplier = 3;
    Host::Ref<Host::CharacterController> _characterController;
    Host::Ref<Creature> _creature;
    Host::LayerMask _ignoreLayers;
    const Upgrade* _moveSpeedUpgrade = nullptr;
    float _maxSpeedAllowed = 7.5f;
    const SkinSetting* _defaultSkin = nullptr;

    IInputService* _inputService = nullptr;
    World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    float _feverSpeedMultiplier = 1;
    float _boostSpeedMultiplier = 1;
    Host::Vec3 _topClimbingPosition;
};

} // namespace Karvel::Scripts::Game::Player
