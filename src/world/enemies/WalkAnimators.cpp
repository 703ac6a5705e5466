/*
 * The base class passes a speed to the animator at every update, and each subclass supplies only
 * the velocity, from a navigation agent or a character controller.
 */
#include "world/enemies/WalkAnimators.h"

#include "host/animation/Animator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/CharacterController.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int WalkingSpeed = Host::Animator::Id("WalkingSpeed");

} // namespace

void WalkAnimator::Describe(Host::Fields& fields) {
    fields.Required("animator", _animator);
}

void WalkAnimator::OnUpdate() {
    // Only the length is passed on, so walking backwards or sideways at 2 units a second reads as
    // 2, just like walking forwards.
    _animator->SetFloat(WalkingSpeed, Host::Length(Velocity()));
}

void NavMeshAgentWalkAnimator::Describe(Host::Fields& fields) {
    // The base call registers the animator that OnUpdate uses, so an override has to keep it.
    WalkAnimator::Describe(fields);
    fields.Required("navMeshAgent", _navMeshAgent);
}

Host::Vec3 NavMeshAgentWalkAnimator::Velocity() const {
    return _navMeshAgent->Velocity();
}

void CharacterControllerWalkAnimator::Describe(Host::Fields& fields) {
    WalkAnimator::Describe(fields);
    fields.Required("characterController", _characterController);
}

Host::Vec3 CharacterControllerWalkAnimator::Velocity() const {
    return _characterController->Velocity();
}

} // namespace Karvel::Scripts::Game::World
