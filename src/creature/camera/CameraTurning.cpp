/*
 * Turns objects about the vertical axis with tweens, either as the player steers sideways or when
 * the creature enters a trigger. Both routes end in TurnToHeading, the trigger's by way of the
 * creature's FollowingCamera.
 */
#include "creature/camera/CameraTurning.h"

#include "creature/body/Creature.h"
#include "creature/camera/FollowingCamera.h"
#include "host/physics/Collider.h"
#include "host/tweens/Tweens.h"
#include "services/input/IInputService.h"

namespace Karvel::Scripts::Game::Player {

Host::Tween TurnToHeading(const Host::Component& component, float angle, float duration) {
    Host::Transform& transform = component.GetTransform();
    // The local x and z angles are kept, so a tilted camera stays tilted while it turns.
    const Host::Vec3 angles = Host::WithY(Host::EulerAngles(transform.LocalRotation()), angle);
    return Host::Tweens::LocalRotate(&component, transform, angles, duration);
}

void CameraRotator::Describe(Host::Fields& fields) {
    fields.Optional("rotationDuration", _rotationDuration);
    fields.Optional("rotationEase", _rotationEase);
    fields.Optional("leftAngle", _leftAngle);
    fields.Optional("rightAngle", _rightAngle);
}

void CameraRotator::OnUpdate() {
    const float side = _inputService->Axis().x;
    // Only steering against the current side flips it, so holding a direction starts one turn and
    // zero input starts none. From the initial left state, 0.3 turns to the right angle, and a
    // later -0.1 turns back.
    if (_isTurnedRight ? side < 0 : side > 0) {
        _isTurnedRight = !_isTurnedRight;
        RestartRotation(_isTurnedRight ? _rightAngle : _leftAngle);
    }
}

void CameraRotator::RestartRotation(float toAngle) {
    _rotationTween.Replace(TurnToHeading(*this, toAngle, _rotationDuration).SetEase(_rotationEase));
}

void CameraAngleChanger::Describe(Host::Fields& fields) {
    fields.Required("newYAngle", _newYAngle);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
}

void CameraAngleChanger::OnTriggerEnter(Host::Collider& other) {
    // Colliders whose object yields no creature are ignored.
    if (const auto* creature = other.GetObject().Find<Creature>()) {
        creature->GetFollowingCamera().RotateToY(_newYAngle, _duration, _ease);
    }
}

} // namespace Karvel::Scripts::Game::Player
