/*
 * Turns objects in two ways: one component applies a random local rotation, the other follows the
 * main camera's direction in late update.
 */
#include "core/behaviours/RotationBehaviours.h"

#include "host/render/Camera.h"

namespace GameCore::Scripts::Utilities {

void RotationRandomizer::Describe(Host::Fields& fields) {
    fields.Optional("minMaxXRotation", _minMaxXRotation);
    fields.Optional("minMaxYRotation", _minMaxYRotation);
    fields.Optional("minMaxZRotation", _minMaxZRotation);
}

void RotationRandomizer::OnCreate() {
    // Each axis is drawn separately from its own range. The result is stored because OnEnable
    // applies it again without a new draw.
    _initialRotation = Host::Euler({Host::Random::Range(_minMaxXRotation), Host::Random::Range(_minMaxYRotation),
                                    Host::Random::Range(_minMaxZRotation)});
    GetTransform().SetLocalRotation(_initialRotation);
}

void LookAtCamera::OnCreate() {
    _mainCamera = Host::Camera::Main();
}

void LookAtCamera::OnLateUpdate() {
    // A pooled object outlives the camera of the level in which it was created.
    if (!_mainCamera) {
        _mainCamera = Host::Camera::Main();
    }
    if (_mainCamera) {
        // Takes the camera's forward direction, not the direction towards the camera, so objects
        // facing the same camera turn alike wherever they stand.
        GetTransform().SetRotation(Host::LookRotation(_mainCamera->GetTransform().Forward()));
    }
}

} // namespace GameCore::Scripts::Utilities
