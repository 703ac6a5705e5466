/*
 * Drives a virtual camera's distance, offset, field of view and heading, mostly through tweens.
 * Fever and creature settings events choose the gameplay distance, while the shop calls override
 * the framing until ResetCameraForGameplay restores what OnStart recorded. Each animated property
 * has its own tween member, so a zoom, a turn and a distance change can overlap.
 */
#include "creature/camera/FollowingCamera.h"

#include "creature/body/Creature.h"
#include "creature/camera/CameraTurning.h"
#include "creature/fever/FeverMode.h"
#include "host/render/VirtualCamera.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float SkinsShopDistance = 14;
constexpr Host::Vec3 SkinsShopOffset{0, -2, 0};
constexpr Host::Vec3 ArmoryOffset{0, 3.5f, 0};
} // namespace

using Host::VirtualCamera;

void FollowingCamera::Describe(Host::Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Optional("fastVisualizeCamera", _fastVisualizeCamera);
    fields.Optional("feverDistance", _feverDistance);
    fields.Optional("distanceChangeDuration", _distanceChangeDuration);
    fields.Optional("shouldChangeDistance", _shouldChangeDistance);
}

void FollowingCamera::OnCreate() {
    // Read before any zoom from this class, since ZoomOut returns to this value.
    _initialFov = _virtualCamera->FieldOfView();
    // With the flag off, neither fever nor a settings change moves the camera, and OnStart leaves
    // the authored distance alone.
    if (!_shouldChangeDistance) {
        return;
    }
    FeverMode& fever = _creature->GetFeverMode();
    fever.FeverStart.Add(this, [this] { ChangeDistanceAnimated(_feverDistance); });
    fever.FeverEnd.Add(this, &FollowingCamera::MoveToStageDistance);
    _creature->SettingsChanged.Add(this, &FollowingCamera::MoveToStageDistance);
}

void FollowingCamera::OnStart() {
    if (_shouldChangeDistance) {
        // A tween still running from an earlier event would overwrite the distance set directly
        // below.
        _distanceTween.Kill();
        ChangeDistance(_creature->CurrentSettings().CameraDistance());
    }
    // Recorded after the stage distance is applied, so a reset returns to that distance and not to
    // the authored one.
    _cameraDistanceBeforeShop = _virtualCamera->CameraDistance();
    _cameraOffsetBeforeShop = _virtualCamera->TrackedObjectOffset();
}

void FollowingCamera::MoveToStageDistance() {
    // A settings change during fever must not pull the camera off the fever distance. The new
    // distance is picked up when FeverEnd calls this method, which needs IsActivated to be false
    // by then.
    if (!_creature->GetFeverMode().IsActivated()) {
        ChangeDistanceAnimated(_creature->CurrentSettings().CameraDistance());
    }
}

void FollowingCamera::ZoomIn(float fieldOfView, float duration, Host::Ease ease) {
    _zoomTween.Replace(Host::Tweens::To(this, *_virtualCamera, &VirtualCamera::FieldOfView,
                                        &VirtualCamera::SetFieldOfView, fieldOfView, duration)
                           .SetEase(ease));
}

void FollowingCamera::ZoomOut(float duration, Host::Ease ease) {
    // ZoomIn simply animates to a given field of view, so it serves both directions and shares one
    // tween.
    ZoomIn(_initialFov, duration, ease);
}

void FollowingCamera::RotateToY(float toAngle, float duration, Host::Ease ease) {
    _rotateTween.Replace(TurnToHeading(*this, toAngle, duration).SetEase(ease));
}

void FollowingCamera::ChangeTarget(Host::Transform& target) {
    _virtualCamera->SetFollow(&target);
}

void FollowingCamera::RemoveTarget() {
    _virtualCamera->SetFollow(nullptr);
}

void FollowingCamera::SetCameraForSkinsShop() {
    ChangeDistanceAnimated(SkinsShopDistance);
    ChangeOffsetAnimated(SkinsShopOffset);
}

// The distance is left as it is; the reset still animates both values, so it suits either shop.
void FollowingCamera::SetCameraForArmory() {
    ChangeOffsetAnimated(ArmoryOffset);
}

// Needs OnStart to have run, because the recorded distance and offset are zero before it.
void FollowingCamera::ResetCameraForGameplay() {
    ChangeDistanceAnimated(_cameraDistanceBeforeShop);
    ChangeOffsetAnimated(_cameraOffsetBeforeShop);
}

void FollowingCamera::ChangeDistance(float toDistance) {
    _virtualCamera->SetCameraDistance(toDistance);
}

void FollowingCamera::ChangeDistanceAnimated(float toDistance) {
    // Fever, stage and shop changes share this tween. OutBack runs slightly past the target before
    // settling on it.
    _distanceTween.Replace(Host::Tweens::To(this, *_virtualCamera, &VirtualCamera::CameraDistance,
                                            &VirtualCamera::SetCameraDistance, toDistance, _distanceChangeDuration)
                               .SetEase(Host::Ease::OutBack));
}

void FollowingCamera::ChangeOffsetAnimated(const Host::Vec3& toOffset) {
    _offsetTween.Replace(Host::Tweens::To(this, *_virtualCamera, &VirtualCamera::TrackedObjectOffset,
                                          &VirtualCamera::SetTrackedObjectOffset, toOffset, _distanceChangeDuration));
}

void FollowingCamera::ChangeToFastVisualizeCamera(Host::Transform& visualizeTarget) {
    if (_fastVisualizeCamera) {
        // The target is set before the object is switched on, so the camera does not become active
        // while following an old one.
        _fastVisualizeCamera->SetFollow(&visualizeTarget);
        _fastVisualizeCamera->GetObject().SetActive(true);
    }
}

void FollowingCamera::ChangeToCreatureCamera() {
    if (_fastVisualizeCamera) {
        _fastVisualizeCamera->GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::Game::Player
