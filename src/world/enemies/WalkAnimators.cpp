#include "world/enemies/WalkAnimators.h"

#include "host/animation/Animator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/CharacterController.h"
#include "host/physics/RigidBody.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int WalkingSpeed = Host::Animator::Id("WalkingSpeed");

} // namespace

void WalkAnimator::Describe(Host::Fields& fields) {
    fields.Required("animator", _animator);
}

void WalkAnimator::OnUpdate() {
    _animator->SetFloat(WalkingSpeed, Host::Length(Velocity()));
}

void NavMeshAgentWalkAnimator::Describe(Host::Fields& fields) {
    WalkAnimator::Describe(fields);
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Optional("rigidbody", _rigidbody);
}

Host::Vec3 NavMeshAgentWalkAnimator::Velocity() const {
    return _rigidbody && !_navMeshAgent->Enabled() ? Host::Flat(_rigidbody->Velocity()) : _navMeshAgent->Velocity();
}

void CharacterControllerWalkAnimator::Describe(Host::Fields& fields) {
    WalkAnimator::Describe(fields);
    fields.Required("characterController", _characterController);
}

Host::Vec3 CharacterControllerWalkAnimator::Velocity() const {
    return _characterController->Velocity();
}

} // namespace Karvel::Scripts::Game::World
