/*
 * Turns the input axis into motion once per physics step. A ray ahead decides what happens: a wall
 * within reach starts or continues a climb, no wall during a climb carries the creature over the
 * edge, and otherwise the character controller walks it. During a climb the controller is off and
 * the position is written directly, so that the two do not compete.
 */
#include "creature/body/CreatureMovement.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/Upgrade.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Physics.h"
#include "services/input/IInputService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::Player {

namespace {
// Steering shorter than this counts as none, which also keeps a vector near zero from being
// normalized. The step ends there, so a climb in progress stays where it is.
constexpr float MinSteering = 0.1f;
constexpr float BonusLevelSpeed = 5.4375f;
constexpr float FootingDistance = 0.1f;
/// How far past the top of a climb the creature floats before gravity has it again.
constexpr float EdgeClearance = 0.5f;
} // namespace

void CreatureMovement::Describe(Host::Fields& fields) {
    fields.Optional("rotationSpeedMultiplier", _rotationSpeedMultiplier);
    fields.Required("characterController", _characterController);
    fields.Required("creature", _creature);
    fields.Required("ignoreLayers", _ignoreLayers);
    fields.Required("moveSpeedUpgrade", _moveSpeedUpgrade);
    fields.Optional("maxSpeedAllowed", _maxSpeedAllowed);
    fields.Optional("defaultSkin", _defaultSkin);
}

void CreatureMovement::Construct(IInputService& inputService, World::ILocationInfoHolder& locationInfoHolder) {
    _inputService = &inputService;
    _locationInfoHolder = &locationInfoHolder;
}

Host::Vec3 CreatureMovement::MovementVector() const {
    return Host::OnGround(_inputService->Axis());
}

float CreatureMovement::CalculateSpeed() const {
    // Bonus levels use one fixed pace: the stage, the multipliers and the speed cap play no part.
    if (_locationInfoHolder->IsBonusLevel()) {
        return BonusLevelSpeed;
    }
    // With a stage speed of 4, a speed factor of 1.5 and no boost this gives 6; a boost of 1.5
    // would make it 9, which the default cap cuts to 7.5.
    const float speed = _creature->CurrentSettings().MoveSpeed() * SpeedFactor() * _boostSpeedMultiplier;
    return Host::Clamp(speed, 0.0f, _maxSpeedAllowed);
}

float CreatureMovement::PaceOverStage() const {
    // Speed 6 on a stage of 4 gives 1.5, while speed 3 gives 0.75 and is raised to 1. The stage's
    // own speed must not be zero, as it is the divisor.
    return std::max(CalculateSpeed() / _creature->CurrentSettings().MoveSpeed(), 1.0f);
}

float CreatureMovement::SpeedFactor() const {
    // The skin is optional, and without one it counts as 1.
    const float skin = _defaultSkin ? _defaultSkin->CurrentUpgradeLevel().SpeedMultiplier : 1;
    return skin * _moveSpeedUpgrade->CurrentValue() * _feverSpeedMultiplier;
}

void CreatureMovement::OnPhysicsStep() {
    const Host::Vec3 steering = MovementVector();
    if (Host::Length(steering) < MinSteering) {
        return;
    }
    const float speed = CalculateSpeed();
    // Normalizing drops the length of the axis: past the minimum, a slight push moves the creature
    // as fast as a full one.
    const Host::Vec3 motion = Host::Normalized(steering) * speed;
    // The turn rate follows the speed, so a faster creature also turns faster: 4 times the default
    // 3 gives 12.
    CustomExtensions::TurnTowards(GetTransform(), motion, speed * _rotationSpeedMultiplier);

    const float reach = _creature->CurrentSettings().DistanceToStartClimb();
    if (const auto wall = Host::Physics::Raycast(GetTransform().Position(), motion, reach, ~_ignoreLayers)) {
        Climb(Host::Normalized(motion) * wall->distance);
    } else if (_creature->IsClimbing()) {
        MoveOverEdge(motion);
    }
    // Skipped while climbing. When MoveOverEdge has just ended the climb, the controller is on
    // again and moves in this same step.
    if (_characterController->Enabled()) {
        _characterController->SimpleMove(motion);
    }
}

void CreatureMovement::Climb(const Host::Vec3& toWall) {
    SetClimbing(true);
    const float rate = _creature->CurrentSettings().ClimbSpeed() * SpeedFactor();
    const Host::Vec3 position = GetTransform().Position();
    // The target is one unit up and at the wall. With a climb speed of 3, a factor of 1 and a step
    // of 0.02 seconds, the creature rises 0.06 and closes 6% of the gap. Boost and the speed cap
    // do not apply here.
    _topClimbingPosition = Host::Lerp(position, position + Host::Up + toWall, rate * Host::Time::DeltaTime());
    GetTransform().SetPosition(_topClimbingPosition);
}

void CreatureMovement::MoveOverEdge(const Host::Vec3& motion) {
    const Host::Vec3 position = GetTransform().Position();
    // Ground just below means there is nothing to float over, so the climb ends without a move of
    // its own.
    if (Host::Physics::Raycast(position, Host::Down, FootingDistance, ~_ignoreLayers)) {
        SetClimbing(false);
        return;
    }
    const Host::Vec3 next = Host::Lerp(position, position + motion, Host::Time::DeltaTime());
    GetTransform().SetPosition(next);
    // Measured from the last position that Climb stored, which stays put meanwhile. At speed 4 and
    // steps of 0.02 seconds each step adds 0.08, so level travel from there passes 0.5 on the
    // seventh.
    if (Host::Distance(next, _topClimbingPosition) > EdgeClearance) {
        SetClimbing(false);
    }
}

void CreatureMovement::SetClimbing(bool isClimbing) {
    _creature->SetIsClimbing(isClimbing);
    _characterController->SetEnabled(!isClimbing);
}

} // namespace Karvel::Scripts::Game::Player
