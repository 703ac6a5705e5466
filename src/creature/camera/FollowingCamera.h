#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// The gameplay camera rig: it keeps its distance in step with the creature's size, zooms for attacks, and frames the
/// creature for the shops.
class FollowingCamera final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Creature& creature) { _creature = &creature; }

    void ZoomIn(float fieldOfView, float duration, Host::Ease ease);
    /// Back to the authored field of view.
    void ZoomOut(float duration, Host::Ease ease);
    void RotateToY(float toAngle, float duration, Host::Ease ease);

    void ChangeTarget(Host::Transform& target);
    /// The camera stays where it is.
    void RemoveTarget();

    void SetCameraForSkinsShop();
    void SetCameraForArmory();
    void ResetCameraForGameplay();

    void ChangeDistance(float toDistance);
    void ChangeDistanceAnimated(float toDistance);
    void ChangeOffsetAnimated(const Host::Vec3& toOffset);

    /// Both do nothing on a rig without a second camera.
    void ChangeToFastVisualizeCamera(Host::Transform& visualizeTarget);
    void ChangeToCreatureCamera();

private:
    void OnCreate() override;
    void OnStart() override;

    void MoveToStageDistance();

    Host::Ref<Host::VirtualCamera> _virtualCamera;
    Host::Ref<Host::VirtualCamera> _fastVisualizeCamera;
    float _feverDistance = 22;
    float _distanceChangeDuration = 0.5f;
    bool _shouldChangeDistance = true;

    Creature* _creature = nullptr;
    float _initialFov = 0;
    float _cameraDistanceBeforeShop = 0;
    Host::Vec3 _cameraOffsetBeforeShop;
    Host::Tween _zoomTween;
    Host::Tween _distanceTween;
    Host::Tween _offsetTween;
    Host::Tween _rotateTween;
};

} // namespace Karvel::Scripts::Game::Player
